// What the small dialog says about a stored or a running tech card.
#pragma once

#include "ui/dialog/normal_small_dialog.hpp"

namespace wk {

class TechCard;

// Its card button stops the card.
void SetupRemoveCard(NormalSmallDialog& dialog, const TechCard& data);
// Its main button uses the card, and its card button sells it.
void SetupToUseCard(NormalSmallDialog& dialog, const TechCard& data);

}  // namespace wk
