// The game-table rows of the resource houses and the special buildings.
#pragma once

#include "engine/serial/describe.hpp"

namespace wk {

struct ResourceStatsDefault {
    int defaultResCapacity = 0;
    int upgradedCapaPercentage = 0;  // a divisor: each level adds the default capacity divided by it
    int deltaResDecrease = 0;        // drained a second; for each factory, except in the hospital
    int resourcePriceCoeff = 0;      // gold a unit
    int defaultUpgradedPrice = 0;    // in diamonds
    int upgradedPricePercentage = 0;

    WK_FIELDS(ResourceStatsDefault, defaultResCapacity, upgradedCapaPercentage, deltaResDecrease, resourcePriceCoeff,
              defaultUpgradedPrice, upgradedPricePercentage)
};

// A house that feeds a buff while it holds anything.
struct ResourceStats : ResourceStatsDefault {
    float defaultEffect = 0;
    float deltaEffect = 0;

    WK_DERIVED_FIELDS(ResourceStats, ResourceStatsDefault, defaultEffect, deltaEffect)
};

struct BuildingStats {
    float defaultEffect = 0;
    float deltaEffect = 0;
    int defaultUpgradedPrice = 0;  // in diamonds
    int upgradedPricePercentage = 0;

    WK_FIELDS(BuildingStats, defaultEffect, deltaEffect, defaultUpgradedPrice, upgradedPricePercentage)
};

}  // namespace wk
