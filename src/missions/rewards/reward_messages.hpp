// What the small dialog says about a reward the player let pass.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Its video button claims the reward after all.
void SetupMissedReward(NormalSmallDialog& dialog);

}  // namespace wk
