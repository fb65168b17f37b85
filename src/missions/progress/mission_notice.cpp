/*
 * Joins the heading and the mission's own text, both in the player's language, into a flash of two
 * lines that ends with the count, such as (5/5). A text without a translation is left empty.
 */
#include "missions/progress/mission_notice.hpp"

#include <fmt/format.h>

#include "foundation/text/language_manager.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {

void FlashMissionComplete(const TextData& description, int value, int target) {
    constexpr float kSecondsShown = 4;
    const std::string heading = LanguageManager::GetWord("mission", "mission complete").value_or("");
    const std::string mission = LanguageManager::GetWord(description).value_or("");
    NoticeText::Instance->ShowFlashText(fmt::format("{}\n{} ({}/{})", heading, mission, value, target), kSecondsShown);
}

}  // namespace wk
