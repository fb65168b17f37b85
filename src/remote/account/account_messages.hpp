// What the small dialog says about linking and leaving an account.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

void SetupLinkFail(NormalSmallDialog& dialog);
// Its main button abandons the guest's game.
void SetupWarningDeleteData(NormalSmallDialog& dialog);

}  // namespace wk
