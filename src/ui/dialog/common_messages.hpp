// Messages of the small dialog that many features share.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

void SetupFeatureForNextVer(NormalSmallDialog& dialog);
// Its main button accepts.
void SetBuyMoreTurn(NormalSmallDialog& dialog, int turn, const Number& diamondPrice);

}  // namespace wk
