// A card of one heavy tank. Its coefficient is the tank's id.
#pragma once

#include "ui/data/item_card_base.hpp"

namespace wk {

struct HeavyTanksStats;

class HeavyTankCard : public ItemCardBase {
public:
    HeavyTankCard() = default;
    HeavyTankCard(LevelCard level, float coefficientValue) : ItemCardBase(level, coefficientValue) {}
    // The rarity is the tank's own, from the game tables.
    explicit HeavyTankCard(float coefficientValue);

    CardKind Kind() const override { return CardKind::heavyTank; }
    TextData GetInformationDescription() const override;
    void AchiveCard(int coeff, Vec2 position) const override;
    std::shared_ptr<HeavyTankCard> ShallowCopy() const { return std::make_shared<HeavyTankCard>(*this); }

    int Id() const { return ToInt(coefficientValue); }
    // Null for an id outside the tables, which another player's chat message may bring.
    static const HeavyTanksStats* FindStats(int id);

    WK_DERIVED_FIELDS(HeavyTankCard, ItemCardBase)
};

}  // namespace wk
