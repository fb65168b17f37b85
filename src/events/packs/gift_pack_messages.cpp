/*
 * Fills the small dialog for a granted pack, with the message text chosen by the pack's order
 * number.
 */
#include "events/packs/gift_pack_messages.hpp"

namespace wk {

void SetupGrantedGiftPack(NormalSmallDialog& dialog, int order) {
    dialog.Show({.picture = SmallMessage::kGift,
                 .title = {"gift pack", "granted title"},
                 .message = {"gift pack", "granted " + std::to_string(order)},
                 .main = {{ButtonTone::Gold, "claim"}}});
}

}  // namespace wk
