// What the small dialog says as an offer pays out.
#pragma once

#include <string_view>

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// Their main button claims.
void SetupGetDiamondPackage(NormalSmallDialog& dialog, const Number& amount);
// Package 0 multiplies its cards by `coeff`.
void SetupReceiveVRPackage(NormalSmallDialog& dialog, int orderPg, int coeff);

// For diamonds granted already: its button closes the dialog, and however the dialog is closed, `onClose` runs and
// then the VIP points of `itemId` (a name of `vip_item`) are shown and added.
void OpenGetDiamondPackage(const Number& amount, std::string_view itemId, Action onClose = {});

// The one form for a pack, a card or an item granted: it says what came.
void SetupGrantedItem(NormalSmallDialog& dialog, const TextData& message = {"gift store", "granted"});
// Its button closes the dialog; `onClose` runs however it is closed.
void OpenGrantedItem(const TextData& message, Action onClose);

}  // namespace wk
