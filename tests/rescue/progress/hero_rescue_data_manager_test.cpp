/*
 * Checks the progress behind the rescue rewards: three tracks that count passed maps, each with a
 * cooldown after a claim, and a stock of turns that refills with time. The tests drive the manager
 * directly and let time pass by running the game or staying away from it. They then compare the
 * saved fields with the clocks, which must agree.
 */
#include "rescue/progress/hero_rescue_data_manager.hpp"

#include "foundation/app/game_controller.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using testing::FieldsAre;

using RescueGame = GameTest;

TEST_F(RescueGame, AClaimedTrackRestsThroughAbsencesWhileTheOthersCount) {
    Boot();
    HeroRescueDataManager& rescue = *HeroRescueDataManager::Instance;
    HeroRescueData& data = rescue.data;
    for (int map = 0; map < 100; ++map) rescue.PassSignal();
    EXPECT_THAT(std::tie(data.hasReward1, data.hasReward2), FieldsAre(true, false));

    data.hasReward1 = false;
    // Tracks are numbered from 0 here and from 1 in the data, so this rests track 1.
    rescue.StartResetRewardProcess(0, true);
    for (int map = 0; map < 30; ++map) rescue.PassSignal();
    // One more removal than the 30 turns in stock: the count must stop at 0.
    for (int turn = 0; turn < 31; ++turn) rescue.turnDataControl.RemoveTurn();
    EXPECT_THAT(std::tie(data.passedLevel1, data.hasReward1, data.hasReward2, data.hasReward3, data.currentSignal),
                FieldsAre(100, false, true, false, 0));

    Away(1900);
    RunSeconds(1);
    EXPECT_NEAR(data.cooldownTime1, 86340 - 1900, 3);
    EXPECT_EQ(data.currentSignal, 10);

    // Far longer than the cooldown and the refill: track 1 starts again from 0, and turns stop at
    // 30 however long the absence.
    Away(31'536'000);
    RunSeconds(2);
    EXPECT_THAT(std::tie(data.passedLevel1, data.cooldownTime1, data.passedLevel2, data.currentSignal),
                FieldsAre(0, 0, 130, 30));
    EXPECT_FALSE(rescue.rewardTimeClock[0].IsRunning() || rescue.turnDataControl.IsRunning());
}

TEST_F(RescueGame, APulledRecordOutsideItsBoundsKeepsWhatWasWon) {
    Boot(R"({"heroRescueData": {"passedLevelTotal": 2147483647, "passedLevel1": 900, "passedLevel2": 130,
                                "cooldownTime2": 9999999, "passedLevel3": -4, "currentSignal": 400,
                                "currentTime": -60}})");
    HeroRescueDataManager& rescue = *HeroRescueDataManager::Instance;
    const HeroRescueData& data = rescue.data;
    EXPECT_THAT(std::tie(data.passedLevel1, data.passedLevel2, data.passedLevel3, data.currentSignal),
                FieldsAre(0, 130, 0, 30));
    EXPECT_LE(data.cooldownTime2, 86340);
    EXPECT_TRUE(rescue.rewardTimeClock[1].IsRunning());

    rescue.PassSignal();
    // The total is already the largest int and must stay there, not wrap round. Track 2 is cooling
    // down, so the pass counts for tracks 1 and 3 only.
    EXPECT_THAT(std::tie(data.passedLevelTotal, data.passedLevel1, data.passedLevel2, data.passedLevel3),
                FieldsAre(2147483647, 1, 130, 1));
}

TEST_F(RescueGame, NoCountdownOutlivesAReset) {
    Boot();
    HeroRescueDataManager& rescue = *HeroRescueDataManager::Instance;
    rescue.StartResetRewardProcess(2, true);
    rescue.turnDataControl.RemoveTurn();
    GameController::ResetLocalDataAndState();
    // Time for a countdown that survived the reset to tick and write into the fresh data.
    RunSeconds(5);
    EXPECT_THAT(std::tie(rescue.data.cooldownTime3, rescue.data.currentSignal, rescue.data.currentTime),
                FieldsAre(0, 30, 0));
    EXPECT_FALSE(rescue.rewardTimeClock[2].IsRunning() || rescue.turnDataControl.IsRunning());
}

}  // namespace
}  // namespace wk
