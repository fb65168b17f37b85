// The faces of the cards that are so much of something: money, points, free spins and gifts.
#pragma once

#include "ui/cards/card_obj.hpp"

namespace wk {

class AmountCardObj : public CardObj {
protected:
    void Show(LevelCard level, std::string nameKey, Sprite picture, Sprite icon, std::string_view amount);

private:
    void OnBuild() override;

    Ref<ChangeTextLanguageControl> nameText;
    Ref<Image> image;
    Ref<Image> iconBg;
    Ref<Image> iconImage;
    Ref<Text> coeffValue;
};

class CurrencyCardObj : public AmountCardObj {
public:
    void SetupCard(const ItemCardBase& cardData) override;
};

class NormalCardObj : public AmountCardObj {
public:
    void SetupCard(const ItemCardBase& cardData) override;
};

class BeautyGiftCardObj : public AmountCardObj {
public:
    void SetupCard(const ItemCardBase& cardData) override;
};

}  // namespace wk
