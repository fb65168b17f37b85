/*
 * Fills the small dialog with ready messages, each with a picture, a title and one main button.
 */
#include "ui/dialog/common_messages.hpp"

namespace wk {

void SetupFeatureForNextVer(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kBarrier,
                 .title = {"UI", "notice"},
                 .message = {"general", "next update"},
                 .main = {{ButtonTone::Blue, "ok"}}});
}

// The text takes the price first and the turns second, the reverse of the order of the parameters
// here.
void SetBuyMoreTurn(NormalSmallDialog& dialog, int turn, const Number& diamondPrice) {
    dialog.Show({.picture = SmallMessage::kDiamonds,
                 .title = {"general", "buy more item tit"},
                 .message = {"general", "buy more item", {diamondPrice.DisplayNumber(), std::to_string(turn)}},
                 .main = {{ButtonTone::Gold, "ok"}}});
}

}  // namespace wk
