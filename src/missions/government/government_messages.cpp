/*
 * Fills the small dialog with texts from the "government" word group, for an element's description
 * or the purchase of suggestions.
 */
#include "missions/government/government_messages.hpp"

namespace wk {

void SetupGovernmentDes(NormalSmallDialog& dialog, int order) {
    constexpr std::array kElements{"economy", "society", "army", "environment"};
    if (order < 0 || order >= std::ssize(kElements)) return;
    const std::string key = kElements[order];
    // Order 2, for instance, shows the title "army" and the message "army des".
    dialog.Show(
        {.picture = SmallMessage::kInfo, .title = {"government", key}, .message = {"government", key + " des"}});
}

void SetBuyGovernmentSuggest(NormalSmallDialog& dialog, int turn, const Number& diamondPrice) {
    dialog.Show({.picture = SmallMessage::kDiamonds,
                 .title = {"government", "suggestion buy tit"},
                 .message = {"government", "suggestion buy", {diamondPrice.DisplayNumber(), std::to_string(turn)}},
                 .main = {{ButtonTone::Gold, "ok"}}});
}

}  // namespace wk
