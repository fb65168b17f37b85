// A card of one companion. Its coefficient is her id.
#pragma once

#include "ui/data/item_card_base.hpp"

namespace wk {

struct BeautyStats;

class BeautyCard : public ItemCardBase {
public:
    BeautyCard() = default;
    BeautyCard(LevelCard level, float coefficientValue) : ItemCardBase(level, coefficientValue) {}
    explicit BeautyCard(float coefficientValue) : ItemCardBase(LevelCard::VERYRARE, coefficientValue) {}

    CardKind Kind() const override { return CardKind::beauty; }
    TextData GetInformationDescription() const override;
    void AchiveCard(int coeff, Vec2 position) const override;
    std::shared_ptr<BeautyCard> ShallowCopy() const { return std::make_shared<BeautyCard>(*this); }

    int Id() const { return ToInt(coefficientValue); }
    // Null for an id outside the tables, which another player's chat message may bring.
    static const BeautyStats* FindStats(int id);

    WK_DERIVED_FIELDS(BeautyCard, ItemCardBase)
};

}  // namespace wk
