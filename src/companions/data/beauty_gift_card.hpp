// A card of gifts for companions. Its coefficient is the number of gifts.
#pragma once

#include "ui/data/item_card_base.hpp"

namespace wk {

// The order matters: a value's index picks its row in the gift table, and the store dialog makes
// its rows by casting 0, 1 and 2 to this type.
WK_ENUM(CardBeautyGiftType, redHeart, sapphire, diamond)

class BeautyGiftCard : public ItemCardBase {
public:
    BeautyGiftCard() = default;
    BeautyGiftCard(LevelCard level, float coefficientValue, CardBeautyGiftType giftType)
        : ItemCardBase(level, coefficientValue), giftType(giftType) {}

    CardKind Kind() const override { return CardKind::beautyGift; }
    void InCreaseCardValue(float increaseValue) override { AddWholeShare(increaseValue); }
    TextData GetInformationDescription() const override;
    void AchiveCard(int coeff, Vec2 position) const override;
    CardShow Grant(int coeff) const override;
    // The copy keeps giftType along with the base's fields.
    std::shared_ptr<BeautyGiftCard> ShallowCopy() const { return std::make_shared<BeautyGiftCard>(*this); }

    // A card made by the default constructor is for this gift until something else is read or set.
    CardBeautyGiftType giftType = CardBeautyGiftType::redHeart;

    // giftType has to be named here to be described with the base's fields.
    WK_DERIVED_FIELDS(BeautyGiftCard, ItemCardBase, giftType)
};

}  // namespace wk
