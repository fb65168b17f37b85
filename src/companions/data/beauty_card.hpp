// A card of one companion. Its coefficient is her id.
#pragma once

#include "ui/data/item_card_base.hpp"

namespace wk {

class BeautyCard : public ItemCardBase {
public:
    BeautyCard() = default;
    BeautyCard(LevelCard level, float coefficientValue) : ItemCardBase(level, coefficientValue) {}
    explicit BeautyCard(float coefficientValue) : ItemCardBase(LevelCard::VERYRARE, coefficientValue) {}

    WK_DERIVED_FIELDS(BeautyCard, ItemCardBase)
};

}  // namespace wk
