// The game-table rows of the resource houses and the special buildings.
#pragma once

#include "engine/math/bound.hpp"
#include "engine/serial/describe.hpp"

namespace wk {

// Prices and capacities stay where a float still counts them exactly.
inline constexpr int kMostHouseAmount = (1 << 24) - 1;
inline constexpr int kMostHousePercent = 10'000;
inline constexpr float kMostHouseEffect = 10'000;

struct ResourceStatsDefault {
    int defaultResCapacity = 0;
    int upgradedCapaPercentage = 0;  // a divisor: each level adds the default capacity divided by it
    int deltaResDecrease = 0;        // drained a second; for each factory, except in the hospital
    int resourcePriceCoeff = 0;      // gold a unit
    int defaultUpgradedPrice = 0;    // in diamonds
    int upgradedPricePercentage = 0;

    WK_FIELDS(ResourceStatsDefault, defaultResCapacity, upgradedCapaPercentage, deltaResDecrease, resourcePriceCoeff,
              defaultUpgradedPrice, upgradedPricePercentage)
    bool AfterRead() {
        Bound(defaultResCapacity, 1, kMostHouseAmount);
        Bound(upgradedCapaPercentage, 1, kMostHousePercent);
        Bound(deltaResDecrease, 1, kMostHouseAmount);
        Bound(resourcePriceCoeff, 0, kMostHouseAmount);
        Bound(defaultUpgradedPrice, 0, kMostHouseAmount);
        Bound(upgradedPricePercentage, 0, kMostHousePercent);
        return true;
    }
};

// A house that feeds a buff while it holds anything.
struct ResourceStats : ResourceStatsDefault {
    float defaultEffect = 0;
    float deltaEffect = 0;

    WK_DERIVED_FIELDS(ResourceStats, ResourceStatsDefault, defaultEffect, deltaEffect)
    bool AfterRead() {
        ResourceStatsDefault::AfterRead();
        Bound(defaultEffect, 0, kMostHouseEffect);
        Bound(deltaEffect, 0, kMostHouseEffect);
        return true;
    }
};

struct BuildingStats {
    float defaultEffect = 0;
    float deltaEffect = 0;
    int defaultUpgradedPrice = 0;  // in diamonds
    int upgradedPricePercentage = 0;

    WK_FIELDS(BuildingStats, defaultEffect, deltaEffect, defaultUpgradedPrice, upgradedPricePercentage)
    bool AfterRead() {
        Bound(defaultEffect, 0, kMostHouseEffect);
        Bound(deltaEffect, 0, kMostHouseEffect);
        Bound(defaultUpgradedPrice, 0, kMostHouseAmount);
        Bound(upgradedPricePercentage, 0, kMostHousePercent);
        return true;
    }
};

}  // namespace wk
