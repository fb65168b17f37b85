/*
 * Fills the small dialog with fixed words and the caller's price; it takes no payment itself.
 */
#include "chat/stickers/sticker_messages.hpp"

namespace wk {

void SetupBuyStickerPanel(NormalSmallDialog& dialog, const Number& numb) {
    dialog.Show({.picture = "Dialog/sticker",
                 .title = {"UI", "buy sticker pg"},
                 .message = {"UI", "sticker des"},
                 .price = numb});
}

}  // namespace wk
