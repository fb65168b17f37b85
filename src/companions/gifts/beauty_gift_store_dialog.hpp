// The three gifts for the companion on show: one in stock is given from it, one out of stock is bought with diamonds
// and given at once.
#pragma once

#include <array>

#include "companions/data/beauties_data.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

// One gift's row.
class BeautyGiftStore : public Component {
public:
    // Up to this many in stock, a tap gives one; above it the picker asks how many.
    static constexpr int kMostWithoutPicker = 10;

    explicit BeautyGiftStore(CardBeautyGiftType id) : id(id) {}

    const CardBeautyGiftType id;
    Ref<KitButton> giftBtn;

    void UpdateValue();
    void TurnOffHighLight();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnClickGift();
    void BuyAndUseGift();
    void Give(int amount);

    Ref<Image> icon;
    Ref<Text> amountText;
    Ref<ChangeTextLanguageControl> intimacyText;
    Ref<Node> diamondIcon;
};

class BeautyGiftStoreDialog : public DialogBase {
public:
    int currentBeauty = 0;  // her id
    std::array<Ref<BeautyGiftStore>, 3> beautyGifts;

    void SetupDialog(int beautyId);
    void TurnOffAllHighLight();

private:
    void OnBuild() override;
};

}  // namespace wk
