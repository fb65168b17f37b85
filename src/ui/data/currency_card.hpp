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

    CardKind Kind() const override { return CardKind::currency; }
    void InCreaseCardValue(float increaseValue) override { AddWholeShare(increaseValue); }
    TextData GetInformationDescription() const override;
    void AchiveCard(int coeff, Vec2 position) const override;
    CardShow Grant(int coeff) const override;
    std::shared_ptr<CurrencyCard> ShallowCopy() const { return std::make_shared<CurrencyCard>(*this); }

    // What it is worth just now.
    Number Amount(int coeff = 1) const;

    CurrencyType currencyType = CurrencyType::gold;

    WK_DERIVED_FIELDS(CurrencyCard, ItemCardBase, currencyType)

private:
    int SubType() const override { return Index(currencyType); }
};

}  // namespace wk
