// What the small dialog says about a card.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

class ItemCardBase;

SmallMessage CardInformation(const ItemCardBase& data);

void SetupViewInforCard(NormalSmallDialog& dialog, const ItemCardBase& data);
void SetupGetCard(NormalSmallDialog& dialog, const ItemCardBase& data);

}  // namespace wk
