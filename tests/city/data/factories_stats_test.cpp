#include "city/data/factories_stats.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace wk {
namespace {

// A pulled table may stand at every bound at once, and a factory at the highest level.
TEST(FactoriesStatsTest, TheCapacityCurveStaysWithinAnInt) {
    FactoriesStats stats;
    stats.goldCapacity = {100, 20};
    EXPECT_EQ(stats.CapacityAt(3), 160);
    stats.goldCapacity = {FactoriesStats::kMostAmount, FactoriesStats::kMostAmount};
    EXPECT_EQ(stats.CapacityAt(FactoriesStats::kMostLevel), INT_MAX);
    EXPECT_EQ(stats.CapacityAt(0), FactoriesStats::kMostAmount);
}

}  // namespace
}  // namespace wk
