// The part of GoldMineUpgradeDisplay that prices and sells levels, and pays their milestones.
#include <fmt/format.h>

#include <numeric>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/mine/panel_upgrade_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/math/rounding.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "missions/daily/daily_mission_control.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

constexpr int kMilestoneCount = static_cast<int>(Mine::listLevelBonus.size());

struct Milestones {
    int currentBonusIndex = 0;  // kMilestoneCount once all are passed
    int totalUpgrade = 0;       // levels towards that one
    int diamonds = 0;           // paid by those before it
};

Milestones MilestonesAt(int levels) {
    Milestones reached{.totalUpgrade = levels};
    for (const int step : Mine::listLevelBonus) {
        if (reached.totalUpgrade < step) break;
        reached.totalUpgrade -= step;
        reached.diamonds += reached.currentBonusIndex++ + Mine::diamondBonusValue;
    }
    return reached;
}

int LevelsOf(const GoldFactoryData& factory) {
    return std::reduce(factory.upgradedNumber.begin(), factory.upgradedNumber.end());
}

std::string Rounded(float value, int decimals) { return Master::FloatText(RoundToDecimals(value, decimals)); }

}  // namespace

void GoldMineUpgradeDisplay::UpdateAllRows() {
    if (!Engine()) return;
    for (int row = 0; row < kFactoryUpgradeCount; ++row) UpdateGoldMineUpgrade(row);
}

void GoldMineUpgradeDisplay::UpdateGoldMineUpgrade(int orderNumber) {
    const GoldFactoryData& factory = *Engine()->factoryData;
    GoldMineUpgradeView& view = *goldMineUpgrade[orderNumber];
    const int levels = RealUpgradeNumber(orderNumber);
    SetNextValue(orderNumber, levels);
    SetValueUpgradeGoldMine(orderNumber);
    GoldFactoryControl::ShowLevel(*view.levelText, factory, orderNumber);
    view.SetForSale(levels > 0);
    if (levels == 0) return;

    const Number total = factory.GetTotalUpgradedGold(Engine()->currentUpgradedMoney[orderNumber], levels);
    const float discount = BuffManager::DecreaseFactoryUpgradeMoney.GetBuffTotal() / 100;
    realMoneyUpgrade[orderNumber] = total.Subtract(total.Multiply(discount));
    view.upgradeBtn->price->SetText(realMoneyUpgrade[orderNumber].DisplayNumber());
    UpdateMoneyButtonUpgrade(orderNumber);
}

int GoldMineUpgradeDisplay::RealUpgradeNumber(int orderNumber) const {
    return std::clamp(Mine::UpgradeTimeToMax(*Engine()->factoryData, orderNumber), 0,
                      PanelUpgradeControl::multipleUpgradeCoeff[multipleUpgradeOrder]);
}

void GoldMineUpgradeDisplay::SetNextValue(int orderNumber, int delta) {
    const GoldFactoryData& factory = *Engine()->factoryData;
    switch (orderNumber) {
        case kSpeedUpgrade: nextTimeValue = factory.GetTimeFactory(delta); break;
        case kDiamondUpgrade: nextDiamondPercentValue = factory.GetValueDiamondPercent(delta); break;
        case kGoldUpgrade: nextExploitedGold = factory.GetNextExploitedGold(Engine()->goldValue, delta); break;
        default: nextCapacityValue = factory.GetProductCapacity(delta);
    }
}

void GoldMineUpgradeDisplay::SetValueUpgradeGoldMine(int orderNumber) {
    const FactoryEngine& engine = *Engine();
    const auto show = [&](const std::string& current, const std::string& change, const char* unit = "") {
        const bool isMax = Mine::IsMaxLevel(*engine.factoryData, orderNumber);
        goldMineUpgrade[orderNumber]->SetValue(current + unit, isMax ? "" : fmt::format("({}{})", change, unit));
    };
    switch (orderNumber) {
        case kSpeedUpgrade:
            return show(Master::FloatText(engine.timeValue), "-" + Rounded(engine.timeValue - nextTimeValue, 1), "s");
        case kDiamondUpgrade:
            return show(Master::FloatText(engine.diamondPercentValue),
                        "+" + Rounded(nextDiamondPercentValue - engine.diamondPercentValue, 2), "%");
        case kGoldUpgrade:
            return show(engine.goldValue.DisplayNumber(),
                        "+" + nextExploitedGold.Subtract(engine.goldValue).DisplayNumber());
        default:
            return show(std::to_string(engine.productCapacity),
                        "+" + std::to_string(nextCapacityValue - engine.productCapacity));
    }
}

void GoldMineUpgradeDisplay::UpdateMoneyButtonUpgrade(int orderNumber) {
    const Currency price{CurrencyType::gold, realMoneyUpgrade[orderNumber]};
    goldMineUpgrade[orderNumber]->SetAffordable(UserAssetManager::Instance->CanPay(price));
}

void GoldMineUpgradeDisplay::UpdateMoneyAllButtonsUpgrade(CurrencyType currencyType) {
    if (!IsOpen || currencyType != CurrencyType::gold) return;
    for (int row = 0; row < kFactoryUpgradeCount; ++row) UpdateMoneyButtonUpgrade(row);
}

void GoldMineUpgradeDisplay::UpdateDiscount() {
    for (int row = 0; row < kFactoryUpgradeCount; ++row)
        goldMineUpgrade[row]->SetDiscount(BuffManager::DecreaseFactoryUpgradeMoney.GetBuffTotal());
    UpdateAllRows();
}

void GoldMineUpgradeDisplay::OnClickMultipleUpgradeBtn(int orderNumber) {
    PlaySound("01_ClickNext");
    if (std::exchange(multipleUpgradeOrder, orderNumber) == orderNumber) return;
    UpdateAllRows();
    HighlightMultiple();
}

void GoldMineUpgradeDisplay::HighlightMultiple() {
    constexpr float kUnchosenAlpha = 0.5f;
    for (int i = 0; i < std::ssize(multipleUpgradeBtn); ++i) {
        KitButton& button = *multipleUpgradeBtn[i];
        button.face->color.a = i == multipleUpgradeOrder ? 1 : kUnchosenAlpha;
        if (i == multipleUpgradeOrder)
            NoticeEffectManager::Instance->SetHighlight(button.node());
        else
            NoticeEffectManager::Instance->SetOffHighlight(button.node());
    }
}

void GoldMineUpgradeDisplay::OnClickUpgradeIndexBtn(int order) {
    const int levels = Engine() ? RealUpgradeNumber(order) : 0;
    if (levels == 0) return;
    const Currency price{CurrencyType::gold, realMoneyUpgrade[order]};
    if (!UserAssetManager::Instance->SubtractCurrenciesUser(price, true, true)) return;
    UpgradeFactoryIndex(order);
    DoBonus(levels);

    PlaySound("sfx_building_complete");
    goldMineUpgrade[order]->PlayUpgradeEffect();
    NoticeEffectManager::Instance->SetupFlashBuildUp(*centerPoint, MainMenuControl::Instance->upgradeEffect);
    currentGoldMine->UpdateInformationGoldFactory();
    UpdateGoldMineUpgrade(order);
    UpdateCapacity();
    UpdateTierNotice();
    CountUpgrades(order, levels);
}

void GoldMineUpgradeDisplay::UpgradeFactoryIndex(int orderNumber) {
    FactoryEngine& engine = *Engine();
    GoldFactoryData& factory = *engine.factoryData;
    const int levels = RealUpgradeNumber(orderNumber);
    Mine::Instance->SubtractIdleGold(factory);
    switch (orderNumber) {
        case kSpeedUpgrade: engine.timeValue = nextTimeValue; break;
        case kDiamondUpgrade: engine.diamondPercentValue = nextDiamondPercentValue; break;
        case kGoldUpgrade: engine.goldValue = nextExploitedGold; break;
        default: engine.productCapacity = nextCapacityValue;
    }
    factory.upgradedNumber[orderNumber] += levels;
    Mine::Instance->AddIdleGold(factory);
    Number& nextPrice = engine.currentUpgradedMoney[orderNumber];
    nextPrice = factory.GetUpgradedGoldAtLevel(nextPrice, levels);
}

void GoldMineUpgradeDisplay::CountUpgrades(int order, int levels) {
    UserAssetManager::Instance->AddExp(PullSourceManager::commonData.actionExp.Multiply(ToFloat(levels)));
    BeautyDataManager::Instance->ChangeBeautyProcessValue(GetBeautyProcess::kGoldFactoryUpgrade, levels);
    BeautyDataManager::Instance->CheckBeautyProcess(GetBeautyProcess::kGoldFactoryUpgrade);
    MissionDataManager::UpgradeFactoryDetail(order, levels);
    WeeklyMissionControl::UpgradeDetailFactoryWeekly(levels);
    DailyMissionControl::ChangeDailyMissionValue(DailyMissionName::upgradeLevel, levels);
    int& times = MissionDataManager::Instance->recordData.upgradeFactoryTimes;
    times = SaturateToInt(std::int64_t{times} + levels);
    RecordManager::UpdateUpgradeFactoryRecord(times);
}

void GoldMineUpgradeDisplay::UpdateBonus() {
    const Milestones reached = MilestonesAt(LevelsOf(*Engine()->factoryData));
    const bool isPastLast = reached.currentBonusIndex == kMilestoneCount;
    const int step = isPastLast ? Mine::listLevelBonus.back() : Mine::listLevelBonus[reached.currentBonusIndex];
    const int progress = isPastLast ? step : reached.totalUpgrade;
    bonusProgressBar->SetFraction(ToFloat(progress) / ToFloat(step));
    bonusProgressBar->label->SetText(fmt::format("{}/{}", progress, step));
    bonusValue->SetActive(!isPastLast);
    bonusValue->SetText("gold mine upgrade", "bonus",
                        {std::to_string(reached.currentBonusIndex + Mine::diamondBonusValue)});
}

// The factory has those levels already.
void GoldMineUpgradeDisplay::DoBonus(int numberUpgrade) {
    constexpr int kFlyingIcons = 15;
    UpdateBonus();
    const int levels = LevelsOf(*Engine()->factoryData);
    const int bonus = MilestonesAt(levels).diamonds - MilestonesAt(levels - numberUpgrade).diamonds;
    if (bonus == 0) return;
    MoneyEffect::Instance->PlayMoneyEffect({CurrencyType::diamond, bonus}, posIconBonus->WorldPosition(), kFlyingIcons);
    MissionDataManager::ExploitedDiamond(bonus);
    DailyMissionControl::ChangeDailyMissionValue(DailyMissionName::farmDiamond, bonus);
}

}  // namespace wk
