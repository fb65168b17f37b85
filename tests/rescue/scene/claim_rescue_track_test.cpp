/*
 * Claims a filled rescue track through the game's action check and execution, then claims it again
 * to show that it pays no second time. Passes and claims meet in the data of
 * HeroRescueDataManager.
 */
#include "rescue/scene/claim_rescue_track.hpp"

#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using ClaimRescueTrackTest = GameTest;

TEST_F(ClaimRescueTrackTest, AFullTrackPaysOnceAndThenRestsForADay) {
    Boot();
    HeroRescueDataManager& rescue = *HeroRescueDataManager::Instance;
    // A hundred passes fill the first track but fall short of the 130 that the second needs.
    for (int map = 0; map < 100; ++map) rescue.PassSignal();
    EXPECT_EQ(Check(ClaimRescueTrack{1}).kind, Refusal::busy) << "130 won maps fill the second";
    EXPECT_EQ(Check(ClaimRescueTrack{3}).kind, Refusal::locked);

    const CardList cards = Execute(ClaimRescueTrack{0});
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->Kind(), CardKind::heavyTank);
    EXPECT_FALSE(rescue.data.hasReward1);
    EXPECT_EQ(rescue.data.cooldownTime1, 86340);
    EXPECT_TRUE(rescue.rewardTimeClock[0].IsRunning());
    EXPECT_TRUE(Execute(ClaimRescueTrack{0}).empty());
}

}  // namespace
}  // namespace wk
