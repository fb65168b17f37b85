// A card of one heavy tank. Its coefficient is the tank's id.
#pragma once

#include "ui/data/item_card_base.hpp"

namespace wk {

class HeavyTankCard : public ItemCardBase {
public:
    HeavyTankCard() = default;
    HeavyTankCard(LevelCard level, float coefficientValue) : ItemCardBase(level, coefficientValue) {}
    // The rarity is the tank's own, from the game tables.
    explicit HeavyTankCard(float coefficientValue);

    WK_DERIVED_FIELDS(HeavyTankCard, ItemCardBase)
};

}  // namespace wk
