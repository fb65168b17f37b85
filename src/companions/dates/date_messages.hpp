// What the small dialog says about a date with a companion.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Its main button leaves the date.
void WarningOutDateBeauty(NormalSmallDialog& dialog);

}  // namespace wk
