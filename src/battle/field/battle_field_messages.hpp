// What the small dialog says on the battle field.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Its main button leaves the battle.
void SetupExitBattleScene(NormalSmallDialog& dialog);
// Its video button speeds up the armies' arrival.
void SetupSpeedUpSpawnArmies(NormalSmallDialog& dialog);
void SetupCannotOpenDefense(NormalSmallDialog& dialog);
void SetupOpenAutoAndDefenseBattleField(NormalSmallDialog& dialog);
void SetupBonusSoldierGuide(NormalSmallDialog& dialog);

}  // namespace wk
