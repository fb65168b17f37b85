/*
 * Claims daily rewards through Check and Execute on a booted game, then compares diamonds, the
 * saved daily record and the actions gathered in told. SetUp starts one claim short of the first
 * chest and swaps the reward tables for known packages, so payouts are exact numbers. Chest claims
 * are made with the chest's reward view open, which ShowChest sees to. Diamonds are read after
 * RunSeconds(3), once the payout has had time to arrive.
 */
#include "missions/daily/claim_daily_rewards.hpp"
#include "missions/daily/daily_mission_control.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "support/game_test.hpp"
#include "support/reward_tables.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

using Daily = DailyMissionControl;
using test::Diamonds;

constexpr int kFirstChestPackage = 22;

// On a Wednesday, four tasks claimed and the fifth done. A task pays 3 diamonds, the first chest 7.
class ClaimDailyRewardsTest : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"mainMissionData": {"currentMainMissionChapter": 6}, "userAssetData": {"level": 10,
                     "listCurrency": {"1": 0}}, "tutorialData": {"listDoneTut": ["Language_Region"]},
                 "dailyMissionData": {"currentDailyMissionType": 0, "timeDailyMissionRemaining": 200,
                     "currentDailyMissionValue": 999999, "numberDailyMissionPassed": 4}})");
        FirebaseCommonData& tables = PullSourceManager::commonData;
        tables.dailyMissionRewardStats.listNormalIds = {test::DiamondPackage(3)};
        tables.listPackageReward[kFirstChestPackage] = tables.listPackageReward[test::DiamondPackage(7)];
        // Has to follow the table changes, so that the running task takes its reward from the one
        // id now in the list.
        Daily::UpdateReward();
    }

    static DailyMissionData& Record() { return MissionDataManager::Instance->dailyData; }
    void ShowChest() {
        Dialog::Instance->OpenRewardViewDialog(CardPackage::GetTotalCardsInPackage(kFirstChestPackage),
                                               CardPackageViewDialog::RewardTexts());
        RunSeconds(0.5);
    }

    test::Told told;
};

TEST_F(ClaimDailyRewardsTest, ATaskPaysItsMultipleAndItsFifthOpensTheFirstChest) {
    ASSERT_FALSE(Check(ClaimDailyMission{10}));
    Execute(ClaimDailyMission{10});
    RunSeconds(3);
    // The claim's 10 multiplies the task's 3 diamonds, 10 * 3 = 30, and the passed count goes from
    // 4 to 5, which opens chest 0.
    EXPECT_EQ(Diamonds(), 30);
    EXPECT_EQ(Record().numberDailyMissionPassed, 5);
    EXPECT_EQ(Record().currentDailyMissionValue, 0);
    EXPECT_FALSE(Daily::Instance->IsTaskDone());

    ShowChest();
    ASSERT_FALSE(Check(ClaimDailyChest{0}));
    Execute(ClaimDailyChest{0});
    RunSeconds(3);
    EXPECT_EQ(Diamonds(), 37);
    EXPECT_TRUE(Record().isGetRewardProcess[0]);

    ASSERT_EQ(told.actions.size(), 2u);
    EXPECT_EQ(told.actions[0].kind, PlayerActionKind::claimDailyMission);
    EXPECT_EQ(told.actions[0].amount, 10);
    EXPECT_EQ(told.actions[1].kind, PlayerActionKind::claimDailyChest);
    EXPECT_EQ(told.actions[1].detail, 0);
}

TEST_F(ClaimDailyRewardsTest, RefusesAndChangesNothing) {
    Record().isGetRewardProcess[1] = true;
    // Four claimed tasks leave chest 0 locked. Chest 1 is maxed because its flag is already set,
    // and -1 and 4 lie outside the four chest flags, 0 to 3.
    const struct {
        int chest;
        Refusal::Kind refusal;
    } cases[] = {{0, Refusal::locked}, {1, Refusal::maxed}, {-1, Refusal::locked}, {4, Refusal::locked}};
    ShowChest();
    for (const auto [chest, refusal] : cases) {
        EXPECT_EQ(Check(ClaimDailyChest{chest}).kind, refusal) << chest;
        Execute(ClaimDailyChest{chest});
    }
    Execute(ClaimDailyMission{1});
    // The claim above succeeds and pays 1 * 3 diamonds. Emptying told here shows that the second
    // claim, on a task back at progress 0, reports nothing.
    told.actions.clear();
    EXPECT_EQ(Check(ClaimDailyMission{1}).kind, Refusal::locked);
    Execute(ClaimDailyMission{1});
    RunSeconds(3);
    EXPECT_EQ(Diamonds(), 3);
    EXPECT_EQ(Record().numberDailyMissionPassed, 5);
    EXPECT_FALSE(Record().isGetRewardProcess[0]);
    EXPECT_TRUE(told.actions.empty());
}

}  // namespace
}  // namespace wk
