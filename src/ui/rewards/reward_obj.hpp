// One slot of a reward: an icon and an amount, or a box of cards.
#pragma once

#include "ui/data/card_package.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class RewardObj : public Component {
public:
    static constexpr Vec2 kSize{180, 180};

    void SetCurrency(const CurrencyCard& currencyCard);
    void SetCurrency(const Currency& currency);
    void SetExp(const NormalCard& expCard);
    void SetVIP(const NormalCard& vipCard);
    void SetBeautyGift(const BeautyGiftCard& giftCard);
    // These two are only for show: such a slot is never claimed.
    void SetBeautyGift(CardBeautyGiftType giftType, const Number& amount);
    void SetPicture(Sprite icon, std::string_view caption);
    void SetTreasures(CardList itemCards);

    // The two multiply different kinds: diamonds are granted times over but shown as they are, VIP points and gifts
    // the other way round.
    void ClaimReward(int coeff) const;
    void MultipleReward(float coeff);

    Ref<Text> valueText;

private:
    void OnBuild() override;

    void Setup(bool isTreasure, bool isNonCard, LevelCard level);
    void ShowAmount(CardPtr card, Sprite icon, Number amount, bool isNonCard = false);

    Ref<Image> background;
    Ref<KitButton> treasureBtn;
    Ref<Image> iconImage;

    CardList listDataCards;
    bool isTreasure = false;
    bool isNonCard = false;  // a plain amount, whose card only records the currency
    Number rewardValue;
};

}  // namespace wk
