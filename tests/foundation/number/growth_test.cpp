/*
 * Checks growth by a percentage in whole steps, cutting the fraction each time: 15 at 10 percent
 * goes to 16, 17 and 18, where one cut at the end would give 19.
 */
#include "foundation/number/growth.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace wk {
namespace {

TEST(Growth, TruncatesEachStepAndSaturates) {
    EXPECT_EQ(Grow(15, 3, 10), 18);
    EXPECT_EQ(Grow(1000, 500, 50), std::numeric_limits<int>::max());
    EXPECT_EQ(Grow(Number(100), 2, 10), Number(121));
    // The sum of the three steps: 100 + 110 + 121.
    EXPECT_EQ(GrowthTotal(100, 3, 10), Number(331));
}

}  // namespace
}  // namespace wk
