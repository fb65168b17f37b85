/*
 * Checks which batch the planner gives each quad when joining an earlier one could change what
 * covers what.
 */
#include "engine/render/batch_planner.hpp"

#include <gtest/gtest.h>

namespace wk {
namespace {

TEST(BatchPlanner, JoinsAnEarlierBatchOnlyWhereNothingLaterLiesBeneath) {
    BatchPlanner planner;
    planner.Begin({1000, 2000});
    const auto place = [&](Blend blend, Vec2 at) { return planner.Place(nullptr, blend, Rect::Around(at, {80, 80})); };

    EXPECT_EQ(place(Blend::Normal, {100, 100}), 0);
    EXPECT_EQ(place(Blend::Additive, {100, 100}), 1);
    EXPECT_EQ(place(Blend::Normal, {800, 100}), 0);
    EXPECT_EQ(place(Blend::Additive, {800, 100}), 1);
    EXPECT_EQ(place(Blend::Normal, {170, 170}), 2) << "it covers a corner of the second quad";
    // This quad starts at 200 and the one in batch 2 ends at 210, so joining batch 1 would put it
    // beneath.
    EXPECT_EQ(place(Blend::Additive, {240, 240}), 3);
    EXPECT_EQ(planner.batches[0].quadCount, 2);
}

}  // namespace
}  // namespace wk
