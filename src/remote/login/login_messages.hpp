// What the small dialog says while the game signs in.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

void SetupMaintain(NormalSmallDialog& dialog);
void SetupConflictLogin(NormalSmallDialog& dialog);
void SetupReplaceKeptGame(NormalSmallDialog& dialog);

}  // namespace wk
