// A card of free spins, experience or VIP points. Its coefficient is the amount.
#pragma once

#include "ui/data/item_card_base.hpp"

namespace wk {

WK_ENUM(CardNormalType, freeSpinTurn, exp, vipPoint)

class NormalCard : public ItemCardBase {
public:
    NormalCard() = default;
    NormalCard(LevelCard level, float coefficientValue, CardNormalType normalType)
        : ItemCardBase(level, coefficientValue), normalType(normalType) {}

    CardNormalType normalType = CardNormalType::freeSpinTurn;

    WK_DERIVED_FIELDS(NormalCard, ItemCardBase, normalType)
};

}  // namespace wk
