// One row of a factory's upgrade screen: a value, what the next purchase adds, its price, and the cards that boost it.
#pragma once

#include <array>

#include "ui/kit/buttons.hpp"

namespace wk {

class Buff;

class GoldMineUpgradeView : public Component {
public:
    static constexpr float kHeight = 264;

    // The four FactoryUpgrade rows, and then one that only informs.
    explicit GoldMineUpgradeView(int row) : row(row) {}

    Ref<KitButton> upgradeBtn;  // null on the last row, like the discount and the level
    Ref<KitButton> discountValueBtn;
    Ref<KitButton> cardBuffBtn;  // null on the capacity row
    Ref<ChangeTextLanguageControl> levelText;

    void SetValue(const std::string& current, const std::string& added = {});
    // `techType` is the kind of card that feeds the buff.
    void SetBuff(const Buff& buff, int techType);
    void SetDiscount(float percent);
    void SetForSale(bool hasLevelsLeft);
    void SetAffordable(bool isAffordable);
    void PlayUpgradeEffect();

private:
    void OnBuild() override;
    void BuildCardBuff();
    void BuildPurchase();

    int row;
    Ref<Text> currentValue;
    Ref<Text> addValue;
    Ref<Node> maxedText;
    Ref<Node> upgradeEffectPos;
    Ref<ChangeTextLanguageControl> discountValueText;
    Ref<ChangeTextLanguageControl> technologyText;
    Ref<ChangeTextLanguageControl> buffValue;
    std::array<Ref<Image>, 3> cards;  // by rarity
};

}  // namespace wk
