// What the small dialog says when the player runs short.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Its price button buys a full bar.
void SetupNotEnoughEnergy(NormalSmallDialog& dialog, const Number& numb);

}  // namespace wk
