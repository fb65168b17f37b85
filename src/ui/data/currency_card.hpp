// A card of money. Its coefficient is the amount or, for gold, a multiple of what the mines yield.
#pragma once

#include "foundation/number/currency.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

class CurrencyCard : public ItemCardBase {
public:
    CurrencyCard() = default;
    CurrencyCard(LevelCard level, float coefficientValue, CurrencyType currencyType)
        : ItemCardBase(level, coefficientValue), currencyType(currencyType) {}

    CurrencyType currencyType = CurrencyType::gold;

    WK_DERIVED_FIELDS(CurrencyCard, ItemCardBase, currencyType)
};

}  // namespace wk
