/*
 * Plays the refusal sound, after a notice naming the currency if that ran short; an empty refusal
 * does nothing.
 */
#include "ui/notice/refusal_notice.hpp"

#include "foundation/audio/music_global.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {

void ShowRefusal(const Refusal& refusal) {
    if (!refusal) return;
    if (refusal.kind == Refusal::shortage) NoticeText::Instance->ShowNotEnough(refusal.missing.type);
    MusicGlobal::Instance->PlayCannotBuySound();
}

}  // namespace wk
