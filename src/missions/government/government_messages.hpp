// What the small dialog says in the government quiz.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

// The description of the quiz's element `order`, 0 to 3; any other leaves the dialog as it was.
void SetupGovernmentDes(NormalSmallDialog& dialog, int order);
// Its main button accepts.
void SetBuyGovernmentSuggest(NormalSmallDialog& dialog, int turn, const Number& diamondPrice);

}  // namespace wk
