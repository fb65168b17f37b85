// What the small dialog says at the lucky treasure and the slot machine.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Its main button spins for `diamond` diamonds.
void SetupToSpinCard(NormalSmallDialog& dialog, int diamond);
// Its main button goes to the slot machine.
void SetupGotoSlotMachine(NormalSmallDialog& dialog);

}  // namespace wk
