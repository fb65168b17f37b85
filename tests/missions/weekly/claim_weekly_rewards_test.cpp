/*
 * Claims weekly missions and weekly coffers, and checks the claimed flags, the coffer states, the
 * diamonds and the reported actions. Mission progress is kept in weeklyData of MissionDataManager,
 * while the coffer states are in DailyRewardDataManager. A mission needs its milestone reached; a
 * coffer needs its week to have begun. SetUp puts the player in the second week, so coffers 0 and
 * 1 are open and the later ones are locked.
 */
#include "missions/weekly/claim_weekly_rewards.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"

namespace wk {
namespace {

using Weekly = WeeklyMissionControl;
using test::Diamonds;
using testing::ElementsAre;

// In the second week of play, whose coffer is the second, with the rescue mission done. The mission pays 4 diamonds,
// a coffer 9.
class ClaimWeeklyRewardsTest : public GameTest {
protected:
    void SetUp() override {
        // The date of the first day decides which week it is and with it which coffers are open,
        // so changing it alters the expected results below.
        Boot(R"({"clockData": {"firstTimeOfFirstDay": {"year": 2026, "month": 2, "day": 17}},
                 "mainMissionData": {"currentMainMissionChapter": 6}, "tutorialData": {"listDoneTut": ["Language_Region"]},
                 "userAssetData": {"listCurrency": {"1": 0}}})");
        FirebaseCommonData& tables = PullSourceManager::commonData;
        tables.weeklyMissionStats[Weekly::kRescue] = {.milestones = 2, .rewardId = test::DiamondPackage(4)};
        tables.weeklyRewardId = test::DiamondPackage(9);
        // The progress equals the milestone of 2, which is just enough for a claim.
        Record().missionProcess[Weekly::kRescue] = 2;
    }

    static WeeklyMissionData& Record() { return MissionDataManager::Instance->weeklyData; }
    // Read access for the checks; a test that needs another state writes to the manager's data
    // directly.
    static const auto& Coffers() { return DailyRewardDataManager::Instance->data.weeklyStatus; }
    void TakeCards() {
        GetCardPanel::Instance->TakeAllCards();
        RunSeconds(3);
    }

    test::Told told;
};

TEST_F(ClaimWeeklyRewardsTest, AMissionAndACofferRevealTheirCards) {
    ASSERT_FALSE(Check(ClaimWeeklyMission{Weekly::kRescue}));
    Execute(ClaimWeeklyMission{Weekly::kRescue});
    TakeCards();
    EXPECT_TRUE(Record().isGetReward[Weekly::kRescue]);
    EXPECT_EQ(Diamonds(), 4);

    // This week's coffer goes first, then the missed one of the week before. Claiming the later
    // coffer must not close the earlier.
    for (const int coffer : {1, 0}) {
        ASSERT_FALSE(Check(ClaimWeeklyCoffer{coffer})) << coffer;
        Execute(ClaimWeeklyCoffer{coffer});
        TakeCards();
    }
    EXPECT_THAT(Coffers(), ElementsAre(2, 2, 0, 0));
    // One mission and two coffers make 4 + 9 + 9 = 22.
    EXPECT_EQ(Diamonds(), 22);

    ASSERT_EQ(told.actions.size(), 3u);
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::claimWeeklyMission);
    EXPECT_EQ(told.actions[0].detail, Weekly::kRescue);
    EXPECT_EQ(told.actions[1].kind, PlayerActionKind::claimWeeklyCoffer);
    EXPECT_EQ(told.actions[1].detail, 1);
}

TEST_F(ClaimWeeklyRewardsTest, RefusesAndChangesNothing) {
    Record().isGetReward[Weekly::kDateBeauty] = true;
    const struct {
        int order;
        // A mission without progress is locked, one whose reward was taken is maxed, and order 20,
        // which names no mission, is locked.
        Refusal::Kind refusal;
    } missions[] = {
        {Weekly::kHuntZombie, Refusal::locked}, {Weekly::kDateBeauty, Refusal::maxed}, {20, Refusal::locked}};
    for (const auto [order, refusal] : missions) {
        EXPECT_EQ(Check(ClaimWeeklyMission{order}).kind, refusal) << order;
        Execute(ClaimWeeklyMission{order});
    }
    DailyRewardDataManager::Instance->data.weeklyStatus[0] = DailyRewardData::kTaken;
    const struct {
        int coffer;
        // Coffer 0 was taken a moment ago, coffer 2 belongs to a week still to come, and -1 is no
        // coffer at all.
        Refusal::Kind refusal;
    } coffers[] = {{0, Refusal::maxed}, {2, Refusal::locked}, {-1, Refusal::locked}};
    for (const auto [coffer, refusal] : coffers) {
        EXPECT_EQ(Check(ClaimWeeklyCoffer{coffer}).kind, refusal) << coffer;
        // Execute is called after the refusal too, so it must not touch the array for -1 or open a
        // coffer early.
        Execute(ClaimWeeklyCoffer{coffer});
    }
    RunSeconds(1);
    EXPECT_FALSE(GetCardPanel::Instance->IsShowing());
    EXPECT_THAT(Coffers(), ElementsAre(2, 0, 0, 0));
    // The refused mission must not be marked as claimed, or its reward would be lost once it is
    // done.
    EXPECT_FALSE(Record().isGetReward[Weekly::kHuntZombie]);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(told.actions.empty());
}

}  // namespace
}  // namespace wk
