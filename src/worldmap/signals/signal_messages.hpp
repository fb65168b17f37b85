// What the radar tells: how its signals work. The one button closes it.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

void SetupRadarInfo(NormalSmallDialog& dialog);

}  // namespace wk
