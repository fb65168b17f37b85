// The saved gold mine: every factory the player owns.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "city/data/factories_stats.hpp"
#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

// Indexes a factory's levels, and everything else that comes in fours.
enum FactoryUpgrade : int { kSpeedUpgrade, kDiamondUpgrade, kGoldUpgrade, kCapacityUpgrade, kFactoryUpgradeCount };

struct GoldFactoryData {
    int tier = 0;
    std::array<int, 4> upgradedNumber = {};         // levels in this tier: speed, diamond chance, gold, capacity
    std::array<Number, 2> productInContainer = {};  // gold and diamonds waiting
    int currentCapacity = 0;                        // products waiting

    const FactoriesStats::FactoryTierStats& TierStats() const;

    // `deltaLv` looks that many levels ahead. None of these passes what the tier's highest level gives.
    float GetTimeFactory(int deltaLv) const;
    float GetValueDiamondPercent(int deltaLv) const;
    int GetProductCapacity(int deltaLv) const;

    // Gold a product, and the price of the next level, grown from level 0.
    Number GetExploitedGoldFromBase() const;
    Number GetUpgradedGoldFromBase(int typeUpgrade) const;
    // The same two, grown on from a known value.
    Number GetNextExploitedGold(Number startNumber, int deltaLv) const;
    Number GetUpgradedGoldAtLevel(Number startNumber, int deltaLv) const;
    // The price of the next `deltaLv` levels together.
    Number GetTotalUpgradedGold(Number startUpgradeGold, int deltaLv) const;

    WK_FIELDS(GoldFactoryData, tier, upgradedNumber, productInContainer, currentCapacity)
    bool AfterRead();
    // No level passes its tier's highest, once the tables are known.
    void FitTables();

private:
    int PriceGrowth() const;
};

struct GoldMineData {
    std::vector<std::shared_ptr<GoldFactoryData>> listGoldFactory;  // in slot order; shared with their engines
    int autoCollectTime = 0;                                        // seconds left

    void SetupDefault() { *this = {}; }

    WK_FIELDS(GoldMineData, listGoldFactory, autoCollectTime)
    bool AfterRead();
};

}  // namespace wk
