// A timed boost for the gold mines. Its coefficient is the strength of the boost.
#pragma once

#include <memory>

#include "ui/data/item_card_base.hpp"

namespace wk {

WK_ENUM(CardTechType, multipleGold, decreaseUpgradeMoney, decreaseFactoryTime, increaseDiamondPercentage,
        increaseDiamondValue)

class TechCard : public ItemCardBase {
public:
    TechCard() = default;
    TechCard(LevelCard level, float coefficientValue, int time, CardTechType techType)
        : ItemCardBase(level, coefficientValue), time(time), techType(techType) {}

    CardKind Kind() const override { return CardKind::tech; }
    TextData GetInformationDescription() const override;
    void AchiveCard(int coeff, Vec2 position) const override;

    int DiamondForSellCard() const { return Index(level) + 1; }
    std::shared_ptr<TechCard> ShallowCopy() const { return std::make_shared<TechCard>(*this); }

    int time = 0;  // seconds left; counts down while the card runs
    CardTechType techType = CardTechType::multipleGold;

    WK_DERIVED_FIELDS(TechCard, ItemCardBase, time, techType)

private:
    int SubType() const override { return Index(techType); }
};

}  // namespace wk
