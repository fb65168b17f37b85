// What the small dialog says when a timed pack is granted.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Its main button closes it, and the pack's cards are revealed then.
void SetupGrantedGiftPack(NormalSmallDialog& dialog, int order);

}  // namespace wk
