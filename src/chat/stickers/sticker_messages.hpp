// What the small dialog says about the chat's sticker packs.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Its price button buys the pack.
void SetupBuyStickerPanel(NormalSmallDialog& dialog, const Number& numb);

}  // namespace wk
