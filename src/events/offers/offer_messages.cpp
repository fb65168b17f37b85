#include "events/offers/offer_messages.hpp"

namespace wk {

void SetupGetDiamondPackage(NormalSmallDialog& dialog, const Number& amount) {
    dialog.Show({.picture = SmallMessage::kDiamonds,
                 .title = {"UI", "reward"},
                 .message = {"reward", "get diamond package", {amount.DisplayNumber()}},
                 .main = {{ButtonTone::Gold, "claim"}}});
}

void SetupReceiveVRPackage(NormalSmallDialog& dialog, int orderPg, int coeff) {
    dialog.Show({.picture = SmallMessage::kGift,
                 .title = {"UI", "information"},
                 .message = orderPg == 0 ? TextData{"reward video card", "receive des pg 0", {std::to_string(coeff)}}
                                         : TextData{"reward video card", "receive des pg 1"},
                 .main = {{ButtonTone::Gold, "claim"}}});
}

}  // namespace wk
