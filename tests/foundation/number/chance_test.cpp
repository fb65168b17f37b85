/*
 * Tests random picks from two sides: repeated draws gathered in sets show which results can occur,
 * and two chosen seeds force the draws at the very ends of the range.
 */
#include "foundation/number/chance.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>

namespace wk {
namespace {

using testing::ElementsAre;

TEST(Chance, PicksStayInsideWhatIsAllowed) {
    std::set<int> full, partial, allowed;
    for (int i = 0; i < 300; ++i) {
        full.insert(DrawSlot(std::array{50.0f, 0.0f, 50.0f}));
        // A weight of 60 leaves 40 of 100 uncovered; those draws give 1, the index after the last
        // slot.
        partial.insert(DrawSlot(std::array{60.0f}));
        // The upper bound is excluded: 2 to 5 without 3 and 4 leaves 2 and 5.
        allowed.insert(DrawRangeExcept(2, 6, std::array{3, 4}));
    }
    EXPECT_THAT(full, ElementsAre(0, 2));
    EXPECT_THAT(partial, ElementsAre(0, 1));
    EXPECT_THAT(allowed, ElementsAre(2, 5));
    // With everything in the range excluded, the lower bound comes back, although it is excluded
    // itself.
    EXPECT_EQ(DrawRangeExcept(3, 5, std::array{3, 4}), 3);
}

TEST(Chance, TheHighestAndLowestDrawsStayInsideTheirSlots) {
    // Seeds whose first draw is the largest below 100, and 0.
    constexpr std::uint64_t kTopSeed = 3747935, kBottomSeed = 5618432;
    const auto firstDraw = [](std::uint64_t seed, auto pick) {
        Random::Seed(seed);
        return pick();
    };
    EXPECT_TRUE(firstDraw(kTopSeed, [] { return DrawChance(100); }));
    EXPECT_EQ(firstDraw(kTopSeed, [] { return DrawSlot(std::array{50.0f, 50.0f}); }), 1);
    EXPECT_FALSE(firstDraw(kBottomSeed, [] { return DrawChance(0); }));
    // A draw of 0 must pass over a slot of weight zero and land in the next one.
    EXPECT_EQ(firstDraw(kBottomSeed, [] { return DrawSlot(std::array{0.0f, 50.0f}); }), 1);
}

}  // namespace
}  // namespace wk
