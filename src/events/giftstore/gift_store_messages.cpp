/*
 * Fills the small dialog with the gift picture, the reward texts and one green ok button.
 */
#include "events/giftstore/gift_store_messages.hpp"

namespace wk {

void SetupGrantedOffer(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kGift,
                 .title = {"UI", "reward"},
                 .message = {"gift store", "granted"},
                 .main = {{ButtonTone::Green, "ok"}}});
}

}  // namespace wk
