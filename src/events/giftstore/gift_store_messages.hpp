// What the small dialog says as the gift store grants something.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Its main button closes it.
void SetupGrantedOffer(NormalSmallDialog& dialog);

}  // namespace wk
