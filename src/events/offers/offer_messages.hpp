// What the small dialog says as an offer pays out.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Their main button claims.
void SetupGetDiamondPackage(NormalSmallDialog& dialog, const Number& amount);
// Package 0 multiplies its cards by `coeff`.
void SetupReceiveVRPackage(NormalSmallDialog& dialog, int orderPg, int coeff);

}  // namespace wk
