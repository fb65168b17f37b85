// The screen on which one factory's levels are bought, with its milestones, its tier and auto-collect.
#pragma once

#include <array>

#include "city/mine/buy_factory_levels.hpp"
#include "city/mine/gold_factory_control.hpp"
#include "city/mine/gold_mine_upgrade_view.hpp"
#include "ui/kit/controls.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class ParticleSystem;

class GoldMineUpgradeDisplay : public Singleton<GoldMineUpgradeDisplay, FullSizePanel> {
public:
    static constexpr int kRowCount = kFactoryUpgradeCount + 1;
    // Its reward brings the other rows, auto-collect and buying in bulk.
    static constexpr int kAdvancedChapter = 5;

    std::array<Ref<GoldMineUpgradeView>, kRowCount> goldMineUpgrade;
    Ref<KitButton> upgradeBtn;  // opens the tier dialog

    static Sprite factorySprite(int tier);
    static Sprite RareBadge(int tier);

    void OpenGoldFactoryUpgrade(GoldFactoryControl& goldFactory, bool anim);
    // -1 until a factory has been shown.
    int CurrentSlot() const { return currentGoldMineDisplay; }
    void UpdateCapacity();
    void SetUIAutoCollect(bool isOn);
    void OpenDialogAutoCollect();

    void ShowPanel() override;
    void HidePanel() override;

private:
    void OnBuild() override;
    void BuildShowcase(Node& body);
    void BuildMilestone(Node& body);
    void BuildTools(Node& body);
    void SetupContentSize(bool isUnlock);
    void OnCreate() override;
    void WireButtons();
    void WatchBuffs();
    void OnStart() override { InitPanel(); }
    void OnUpdate() override;
    void InitPanel();
    void UnlockFeature(bool isUnlock);

    // Null until a factory has been shown, and while its view is being rebuilt.
    FactoryEngine* Engine() const { return currentGoldMine ? currentGoldMine->factoryEngine.Get() : nullptr; }
    void SetupGoldFactoryUpgradePanel(GoldFactoryControl& goldFactory, bool isOpenByTw, bool isNext);
    void SetupImageFactory(bool anim, bool isNext);
    GoldFactoryControl* Neighbour(bool isNext) const;
    void UpdateNextBtn();
    void UpdateTierNotice();
    void OpenTierDialog();

    void UpdateAllRows();
    void UpdateGoldMineUpgrade(int orderNumber);
    int RealUpgradeNumber(int orderNumber) const;
    void SetNextValue(int orderNumber, int delta);
    void SetValueUpgradeGoldMine(int orderNumber);
    void UpdateMoneyButtonUpgrade(int orderNumber);
    void UpdateMoneyAllButtonsUpgrade(CurrencyType currencyType);
    void UpdateDiscount();
    void OnClickMultipleUpgradeBtn(int orderNumber);
    void HighlightMultiple();
    BuyFactoryLevels LevelsToBuy(int orderNumber) const;
    void OnClickUpgradeIndexBtn(int order);
    void UpdateBonus();
    void DoBonus(int diamondBonus);
    void OnClickBuyAutoCollect();

    Ref<GoldFactoryControl> currentGoldMine;
    int currentGoldMineDisplay = -1;
    int multipleUpgradeOrder = 0;
    std::array<Number, kFactoryUpgradeCount> realMoneyUpgrade;  // of the chosen number of levels, after the discount
    float nextTimeValue = 0;
    float nextDiamondPercentValue = 0;
    int nextCapacityValue = 0;
    Number nextExploitedGold;

    Ref<ChangeTextLanguageControl> factoryName;
    Ref<Node> showcase;
    Ref<Node> centerPoint;
    std::array<Ref<Image>, 2> factoryImage;  // the one in view first
    Ref<Image> typeFactoryImage;
    Ref<KitButton> inforBtn;
    std::array<Ref<KitButton>, 2> nextBtn;  // back and forward
    Ref<ParticleSystem> goldEffectPar;
    Ref<ProgressBar> capacityProgressBar;
    Ref<ProgressBar> productProgressBar;

    Ref<Node> milestone;
    Ref<ProgressBar> bonusProgressBar;
    Ref<ChangeTextLanguageControl> bonusValue;
    Ref<Node> posIconBonus;

    Ref<Node> tools;
    Ref<KitButton> autoCollectBtn;
    std::array<Ref<KitButton>, 4> multipleUpgradeBtn;
    Ref<ScrollView> contentUpgrade;
};

}  // namespace wk
