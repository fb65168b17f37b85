// A card of one heavy tank. Its coefficient is the tank's id.
#pragma once

#include "ui/data/item_card_base.hpp"

namespace wk {

class HeavyTankCard : public ItemCardBase {
public:
    HeavyTankCard() = default;
    HeavyTankCard(LevelCard level, float coefficientValue) : ItemCardBase(level, coefficientValue) {}

    WK_DERIVED_FIELDS(HeavyTankCard, ItemCardBase)
};

}  // namespace wk
