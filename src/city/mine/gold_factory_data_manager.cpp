/*
 * Keeps the list of owned factories and the engines that run them in step, and holds the sum by
 * which gold rewards are scaled. Once the tables are pulled it takes each tier's bounds; once the
 * buffs are ready it starts an engine for each record. Record and engine share one
 * GoldFactoryData, so an upgrade made through the engine is at once in the saved list. Each change
 * to a record is wrapped in SubtractIdleGold and AddIdleGold, or the sum would drift. Auto-collect
 * is a countdown whose remaining seconds are written back to the data, from where it resumes.
 */
#include "city/mine/gold_factory_data_manager.hpp"

#include <algorithm>
#include <numeric>

#include "city/buffs/buff_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

// A factory of tier 1 with speed level 10 and gold level 7 has a share of 2 * 100 + 10 * 2 + 7 =
// 227. Its diamond and capacity levels add nothing.
constexpr int kSharePerTier = 100;  // tier 0 counts too
constexpr int kSharePerSpeedLevel = 2;

const FactoriesStats& Table() { return PullSourceManager::commonData.factoriesStats; }

int ShareOf(const GoldFactoryData& factory) {
    return (factory.tier + 1) * kSharePerTier + factory.upgradedNumber[kSpeedUpgrade] * kSharePerSpeedLevel +
           factory.upgradedNumber[kGoldUpgrade];
}

const auto& Owned() { return GoldFactoryDataManager::Instance->data.listGoldFactory; }
// A search that finds nothing, or an empty list, ends at end() and gives -1.
int SlotOf(auto found) { return found == Owned().end() ? -1 : static_cast<int>(found - Owned().begin()); }

}  // namespace

void GoldFactoryDataManager::OnCreate() {
    PullSourceManager::AfterPullCommonDataDone.Add(this, TakeTierBounds);
    BuffManager::OnAllBuffsReady.Add(this, [this] { InitGoldMine(); });
    GameController::OnResetLocalGame.Add(this, [this] { StopMine(); });
}

// The getters of GoldFactoryData clamp to these arrays, which hold zeros until this has run:
// GetProductCapacity could then give no more than 0. It must therefore come before the engines are
// started.
void GoldFactoryDataManager::TakeTierBounds() {
    for (int tier = 0; tier <= factoryTierMax; ++tier) {
        const auto& maxLevel = Table().tierStats[tier].maxLevel;
        factoryTimeMax[tier] = Table().TimeAt(maxLevel[kSpeedUpgrade]);
        factoryExploitedDiamondMax[tier] = Table().DiamondPercentAt(maxLevel[kDiamondUpgrade]);
        factoryCapacityMax[tier] = Table().CapacityAt(maxLevel[kCapacityUpgrade]);
    }
}

void GoldFactoryDataManager::InitGoldMine() {
    // The old engines are abandoned before the list lets go of them, and the sum returns to 0, so
    // that a second call does not count the factories twice.
    StopMine();
    InitAutoCollect();
    listFactories.clear();
    for (const auto& factory : data.listGoldFactory) {
        // The levels are fitted first, since both the share and the engine's values are worked out
        // from them.
        factory->FitTables();
        AddIdleGold(*factory);
        RunFactory(factory);
    }
}

// The engines stay in their list, for the city shows them until its scene is left.
void GoldFactoryDataManager::StopMine() {
    // The flag is cleared directly and not through SetAutoCollect, so no OnAutoCollect is raised.
    // The seconds left stay in the data.
    isAutoCollect = false;
    autoCollectClock.StopClock();
    for (const auto& engine : listFactories) engine->Abandon();
    goldMineCoeff = 0;
}

// The list holds pointers, so the returned reference outlives later additions and ends only when
// InitGoldMine clears the list. Engines must be added in the order of the records, because the
// index is the slot.
FactoryEngine& GoldFactoryDataManager::RunFactory(std::shared_ptr<GoldFactoryData> factory) {
    FactoryEngine& engine = *listFactories.emplace_back(std::make_unique<FactoryEngine>(std::move(factory)));
    engine.StartOperationOfFactory();
    return engine;
}

FactoryEngine& GoldFactoryDataManager::AddAndRunFactory() {
    // The count is read before the new record is added, so 0 means that this is the first factory.
    if (NumberFactory() == 0) TutorialDataManager::Instance->AddDoneTut("Build_First_Factory");
    if (NumberFactory() == 1) TutorialDataManager::Instance->AddDoneTut("Build_Second_Factory");
    FactoryEngine& engine = RunFactory(data.listGoldFactory.emplace_back(std::make_shared<GoldFactoryData>()));
    AddIdleGold(*engine.factoryData);
    return engine;
}

// For 40 levels the steps 5, 10 and 20 are passed, which leaves 5 towards the step of 50: index 3,
// totalUpgrade 5 and 2 + 3 + 4 = 9 diamonds. A step that is met exactly counts as passed. From
// 3885 levels on the index is 9.
GoldFactoryDataManager::Milestones GoldFactoryDataManager::MilestonesAt(int levels) {
    Milestones reached{.totalUpgrade = levels};
    for (const int step : listLevelBonus) {
        if (reached.totalUpgrade < step) break;
        reached.totalUpgrade -= step;
        reached.diamonds += reached.currentBonusIndex++ + diamondBonusValue;
    }
    return reached;
}

int GoldFactoryDataManager::LevelsOf(const GoldFactoryData& factory) {
    return std::reduce(factory.upgradedNumber.begin(), factory.upgradedNumber.end());
}

void GoldFactoryDataManager::UpgradeFactoryIndex(FactoryEngine& factoryEngine, FactoryUpgrade row, int levels) {
    GoldFactoryData& factory = *factoryEngine.factoryData;
    SubtractIdleGold(factory);
    // The new value is worked out while the record still has its old level, because the getters
    // add `levels` to it themselves. Raising the level first would count the step twice.
    switch (row) {
        case kSpeedUpgrade: factoryEngine.timeValue = factory.GetTimeFactory(levels); break;
        case kDiamondUpgrade: factoryEngine.diamondPercentValue = factory.GetValueDiamondPercent(levels); break;
        case kGoldUpgrade:
            factoryEngine.goldValue = factory.GetNextExploitedGold(factoryEngine.goldValue, levels);
            break;
        default: factoryEngine.productCapacity = factory.GetProductCapacity(levels);
    }
    factory.upgradedNumber[row] += levels;
    AddIdleGold(factory);
    Number& nextPrice = factoryEngine.currentUpgradedMoney[row];
    nextPrice = factory.GetUpgradedGoldAtLevel(nextPrice, levels);
}

void GoldFactoryDataManager::UpgradeTier(FactoryEngine& factoryEngine) {
    GoldFactoryData& factory = *factoryEngine.factoryData;
    if (factory.tier >= factoryTierMax) return;
    SubtractIdleGold(factory);
    // The record is overwritten in place, so the engine and the list go on sharing it. Every field
    // but the tier returns to its default, levels included.
    factory = {.tier = factory.tier + 1};
    AddIdleGold(factory);
    factoryEngine.StartOperationOfFactory();
}

int GoldFactoryDataManager::MinTier() const {
    // The check for a full mine also keeps std::ranges::min from an empty list, which it does not
    // allow.
    return IsMaxFactory() ? std::ranges::min(data.listGoldFactory, {}, &GoldFactoryData::tier)->tier : 0;
}

Number GoldFactoryDataManager::GetMoneyFactoryPrice(int numberFactory, bool isGold) {
    // With all 58 slots owned, the number 58 is clamped to 57 and gives the last slot's price.
    const auto& slot = Table().factoryStats[std::clamp(numberFactory, 0, maxFactoryNumb - 1)];
    return Number(isGold ? slot.goldPrice : slot.diamondPrice);
}

std::vector<int> GoldFactoryDataManager::GetUnlockFactory(int level) {
    std::vector<int> slots;
    for (int slot = 0; slot < maxFactoryNumb; ++slot) {
        if (Table().factoryStats[slot].unlockLevel == level) slots.push_back(slot);
    }
    return slots;
}

int GoldFactoryDataManager::UpgradeTimeToMax(const GoldFactoryData& factory, int orderNumber) {
    return factory.TierStats().maxLevel[orderNumber] - factory.upgradedNumber[orderNumber];
}

bool GoldFactoryDataManager::IsUpgradeAble(int factoryOrder) const {
    for (int kind = 0; kind < kFactoryUpgradeCount; ++kind) {
        if (!IsMaxLevel(*data.listGoldFactory[factoryOrder], kind)) return false;
    }
    return true;
}

int GoldFactoryDataManager::MinUpgradeFactory(int elementOrder) {
    const auto level = [elementOrder](const auto& factory) { return factory->upgradedNumber[elementOrder]; };
    // Among equal levels the first slot wins.
    return SlotOf(std::ranges::min_element(Owned(), {}, level));
}

int GoldFactoryDataManager::FirstFactoryAtTier(int tier) {
    return SlotOf(std::ranges::find(Owned(), tier, &GoldFactoryData::tier));
}

int GoldFactoryDataManager::FirstFactoryNotFullTier() {
    return SlotOf(std::ranges::find_if(Owned(), [](const auto& factory) { return factory->tier < factoryTierMax; }));
}

void GoldFactoryDataManager::AddIdleGold(const GoldFactoryData& goldFactory) {
    goldMineCoeff += ShareOf(goldFactory);
    // Listeners are called on both halves of a change, so between SubtractIdleGold and AddIdleGold
    // they see the sum without that factory.
    OnGoldMineCoeffChange();
}

void GoldFactoryDataManager::SubtractIdleGold(const GoldFactoryData& goldFactory) {
    goldMineCoeff -= ShareOf(goldFactory);
    OnGoldMineCoeffChange();
}

void GoldFactoryDataManager::StartAutoCollect() {
    // The buff is a percentage on top of the base: a total of 100 turns 180 seconds into 360.
    data.autoCollectTime = ToInt((1 + BuffManager::IncreaseFactoryAutoCollect.GetBuffTotal() / 100) * autoCollectTime);
    RunCountTimeAutoCollect();
}

void GoldFactoryDataManager::InitAutoCollect() {
    if (data.autoCollectTime > 0)
        RunCountTimeAutoCollect();
    else
        SetAutoCollect(false);
}

void GoldFactoryDataManager::RunCountTimeAutoCollect() {
    SetAutoCollect(true);
    const auto onTick = [this](int secondsLeft) {
        OnAutoCollectChangeTime(secondsLeft);
        // This is what InitAutoCollect reads to carry on with the time that was left.
        data.autoCollectTime = secondsLeft;
    };
    autoCollectClock.StartClockDown(data.autoCollectTime, true, onTick, [] { SetAutoCollect(false); });
}

void GoldFactoryDataManager::SetAutoCollect(bool isOn) {
    // The flag is set before the event, so listeners that read isAutoCollect find the new state.
    isAutoCollect = isOn;
    OnAutoCollect(isOn);
}

}  // namespace wk
