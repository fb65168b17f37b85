// A card of free spins, experience or VIP points. Its coefficient is the amount.
#pragma once

#include "ui/data/item_card_base.hpp"

namespace wk {

// The order matters: a value's index is part of the key of its description text and is also the
// card's subtype.
WK_ENUM(CardNormalType, freeSpinTurn, exp, vipPoint)

class NormalCard : public ItemCardBase {
public:
    // Without arguments this is a common card of zero free spins.
    NormalCard() = default;
    NormalCard(LevelCard level, float coefficientValue, CardNormalType normalType)
        : ItemCardBase(level, coefficientValue), normalType(normalType) {}

    CardKind Kind() const override { return CardKind::normal; }
    void InCreaseCardValue(float increaseValue) override;
    TextData GetInformationDescription() const override;
    void AchiveCard(int coeff, Vec2 position) const override;
    // The copy is a separate card, so raising its amount leaves this one as it was.
    std::shared_ptr<NormalCard> ShallowCopy() const { return std::make_shared<NormalCard>(*this); }

    // The amount of a single card, without the coeff of a grant.
    std::string AmountText() const;

    CardNormalType normalType = CardNormalType::freeSpinTurn;

    WK_DERIVED_FIELDS(NormalCard, ItemCardBase, normalType)

private:
    int SubType() const override { return Index(normalType); }
};

}  // namespace wk
