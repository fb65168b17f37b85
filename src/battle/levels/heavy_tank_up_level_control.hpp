// One heavy tank's screen: its poster, its stats now and after the next step, and the steps for sale.
#pragma once

#include <array>

#include "battle/data/battle_data.hpp"
#include "battle/levels/upgrade_tank_levels.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class HeavyTankStarView;
struct AllInforHeavyTank;

class HeavyTankUpLevelControl : public Singleton<HeavyTankUpLevelControl, FullSizePanel> {
public:
    std::array<Ref<KitButton>, 2> switchTankBtn;       // previous, next
    std::array<Ref<KitButton>, 2> multipleUpgradeBtn;  // one level, all to the next stop
    Ref<KitButton> upgradeBtn;
    Ref<KitButton> inforTankBtn;
    Ref<KitButton> resetTankBtn;

    // The tank is kept by its order: a step or a reset re-sorts the list under it.
    TankOrder shownOrder{};
    TankStep step;
    int currentUpgradeValue = 1;

    void DisplayPanel(TankPosition inforListOrder);
    void ShowPanel() override;
    void SetupInfor(bool anim, bool isNext);
    TankPosition CurrentPosition() const;

private:
    void OnBuild() override;
    void BuildStats(Node& body);
    void BuildSteps(Node& body);
    void OnCreate() override;
    void UpdateUpgradeInfor();
    void UpdateTankInfor();
    void UpdateMaterialsUpgrade();
    void UpdateNextStatsInfor();
    void UpdateMoneyTextColor();
    void OnClickUpgradeBtn();
    void OnClickMultipleUpgradeBtn(bool isMultiple);
    void OnClickResetBtn();
    void Switch(bool isNext);
    AllInforHeavyTank& Tank() const;

    std::array<Ref<Image>, 2> tankImage;
    int shownImage = 0;
    Ref<Node> stage;
    Ref<Image> typeTankImage;
    Ref<HeavyTankStarView> starView;
    Ref<Text> nameTank;
    Ref<ChangeTextLanguageControl> powerText;
    Ref<ChangeTextLanguageControl> levelText;
    std::array<Ref<Image>, 3> detailImage;
    std::array<Ref<ChangeTextLanguageControl>, 3> detailTextName;
    std::array<Ref<Text>, 3> currentValue;
    std::array<Ref<Text>, 3> nextValueText;
    Ref<Node> effectPos;
    Ref<Node> maxLevelReachedObj;
    Ref<Node> priceObj;
    std::array<Ref<Text>, 3> upgradePriceText;
    std::array<Ref<Node>, 3> priceSlot;
    Ref<Text> x10Text;
    TankLevelsOffer offer;
};

}  // namespace wk
