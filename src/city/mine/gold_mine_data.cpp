/*
 * Turns a factory's tier and levels into its working values and prices with the help of the pulled
 * tables, and brings loaded records into range. The getters take a number of levels to look ahead,
 * so the same code serves the present value and a preview of an upgrade. Ranges are repaired in
 * two steps: AfterRead needs no tables, while FitTables does and runs when the mine starts.
 */
#include "city/data/gold_mine_data.hpp"

#include "city/data/level_limit.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "engine/math/rounding.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

constexpr float kProductsForFirstLevel = 20;  // its price, before the upgrade's own coefficient
constexpr float kPriceGrowthFactor = 1.2f;    // prices outgrow the gold that they buy

const FactoriesStats& Table() { return PullSourceManager::commonData.factoriesStats; }

}  // namespace

const FactoriesStats::FactoryTierStats& GoldFactoryData::TierStats() const { return Table().tierStats[tier]; }

// Time falls as the level rises, so the tier's bound is a lower one, unlike those for diamonds and
// capacity: with a bound of 3, a table time of 2.6 gives 3.
float GoldFactoryData::GetTimeFactory(int deltaLv) const {
    return std::max(Mine::factoryTimeMax[tier],
                    RoundToDecimals(Table().TimeAt(upgradedNumber[kSpeedUpgrade] + deltaLv), 1));
}

float GoldFactoryData::GetValueDiamondPercent(int deltaLv) const {
    const float percent = Table().DiamondPercentAt(upgradedNumber[kDiamondUpgrade] + deltaLv);
    return std::min(Mine::factoryExploitedDiamondMax[tier], RoundToDecimals(percent, 2));
}

int GoldFactoryData::GetProductCapacity(int deltaLv) const {
    return std::min(Mine::factoryCapacityMax[tier], Table().CapacityAt(upgradedNumber[kCapacityUpgrade] + deltaLv));
}

Number GoldFactoryData::GetExploitedGoldFromBase() const {
    // In exploitedGold, entry 0 is the gold at level 0 and entry 1 is the growth applied for each
    // level.
    return GetNextExploitedGold(TierStats().exploitedGold[0], upgradedNumber[kGoldUpgrade]);
}

Number GoldFactoryData::GetUpgradedGoldFromBase(int typeUpgrade) const {
    // With a base of 50 gold and a coefficient of 1.5, the first price is 50 * 20 * 1.5 = 1500.
    const Number firstPrice = Number(TierStats().exploitedGold[0])
                                  .Multiply(kProductsForFirstLevel)
                                  .Multiply(ToFloat(Table().typeUpgradeGoldCoeff[typeUpgrade]));
    return GetUpgradedGoldAtLevel(firstPrice, upgradedNumber[typeUpgrade]);
}

Number GoldFactoryData::GetNextExploitedGold(Number startNumber, int deltaLv) const {
    return Master::IncreaseValues(std::move(startNumber), deltaLv, TierStats().exploitedGold[1]);
}

Number GoldFactoryData::GetUpgradedGoldAtLevel(Number startNumber, int deltaLv) const {
    return Master::IncreaseValues(std::move(startNumber), deltaLv, PriceGrowth());
}

Number GoldFactoryData::GetTotalUpgradedGold(Number startUpgradeGold, int deltaLv) const {
    return Master::GetTotalMoneyUpgrade(std::move(startUpgradeGold), deltaLv, PriceGrowth());
}

// A gold growth of 10 gives a price growth of 12.
int GoldFactoryData::PriceGrowth() const { return ToInt(ToFloat(TierStats().exploitedGold[1]) * kPriceGrowthFactor); }

bool GoldFactoryData::AfterRead() {
    // The tier is used as an index into the tier tables and bounds, so it must be in range before
    // any getter is called.
    tier = std::clamp(tier, 0, Mine::factoryTierMax);
    for (int& level : upgradedNumber) level = SoundLevel(level);
    currentCapacity = std::max(currentCapacity, 0);
    return true;
}

void GoldFactoryData::FitTables() {
    for (int kind = 0; kind < kFactoryUpgradeCount; ++kind) {
        // The inner max keeps the upper limit from falling below 0, for which std::clamp is
        // undefined.
        upgradedNumber[kind] = std::clamp(upgradedNumber[kind], 0, std::max(TierStats().maxLevel[kind], 0));
    }
}

bool GoldMineData::AfterRead() {
    // Empty entries go first, so that they do not use up slots: of 60 entries with 3 empty ones,
    // all 57 factories are kept. Later factories move down to close the gaps.
    std::erase(listGoldFactory, nullptr);
    if (std::ssize(listGoldFactory) > Mine::maxFactoryNumb) listGoldFactory.resize(Mine::maxFactoryNumb);
    return true;
}

}  // namespace wk
