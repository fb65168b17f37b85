// One soldier kind in the barrack: its face, its stars, its level and the button that drills it.
#pragma once

#include "ui/kit/buttons.hpp"

namespace wk {

class HeavyTankStarView;
struct SoldierStats;

class SoliderUpgradeView : public Component {
public:
    static constexpr float kHeight = 172;

    Ref<KitButton> inforBtn;
    Ref<KitButton> upgradedBtn;
    Ref<Node> upgradeEffectPos;
    int id = 0;

    void Setup(int soldierId);
    void UpdateLevel();
    void SetPrice(const std::string& price);
    void SetForSale(bool hasLevelsLeft);
    void SetAffordable(bool isAffordable);
    void PlayUpgradeEffect();

private:
    void OnBuild() override;

    Ref<HeavyTankStarView> starView;
    Ref<Image> avatar;
    Ref<ChangeTextLanguageControl> tierAndName;
    Ref<ChangeTextLanguageControl> levelText;
    Ref<Node> maxedText;
};

}  // namespace wk
