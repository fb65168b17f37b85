/*
 * Flashes one fixed text through NoticeText, whose instance must exist.
 */
#include "ui/notice/coming_soon.hpp"

#include "ui/notice/notice_text.hpp"

namespace wk {

void ShowComingSoon() { NoticeText::Instance->ShowFlashText("general", "coming soon"); }

}  // namespace wk
