/*
 * Checks how weekly missions count and announce themselves, when an absence resets them, and how
 * the coffers behave in the mission dialog. Progress is kept in weeklyData and stops growing once
 * the reward is taken. Time is moved by staying away and coming back, and the reset depends on the
 * weekday reached, so the absences within a test add up. The last test works through the dialog
 * with scripts and follows weeklyStatus as it goes.
 */
#include "missions/weekly/weekly_mission_control.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/views/mission_dialog.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Weekly = WeeklyMissionControl;
using testing::ElementsAre;

constexpr int kDay = WorldClockManager::kSecondsPerDay;

// The game starts on a Wednesday.
class WeeklyMissions : public GameTest {
protected:
    static WeeklyMissionData& Data() { return MissionDataManager::Instance->weeklyData; }

    // The two seconds after the absence let the game notice the new day before a test looks at the
    // data.
    void Return(int seconds) {
        Away(seconds);
        RunSeconds(2);
    }
};

TEST_F(WeeklyMissions, AMissionIsAnnouncedOnceAndCountsUntilItIsClaimed) {
    Boot();
    std::vector<int> announced;
    Weekly::OnWeeklyMissionDone.Add(Weekly::Instance.Get(), [&](int order) { announced.push_back(order); });
    // The first million reaches the target and is announced; the next 5 are added silently.
    // Another resource does not count here, and after the claim the last 5 are dropped, which
    // leaves 1,000,005.
    Weekly::BuyResourceWeekly(ResourceType::iron, 1'000'000);
    Weekly::BuyResourceWeekly(ResourceType::iron, 5);
    Weekly::BuyResourceWeekly(ResourceType{5}, 1000);
    Data().isGetReward[Weekly::kBuyIron] = true;
    Weekly::BuyResourceWeekly(ResourceType::iron, 5);
    EXPECT_THAT(announced, ElementsAre(Weekly::kBuyIron));
    EXPECT_EQ(Data().missionProcess[Weekly::kBuyIron], 1'000'005);
}

TEST_F(WeeklyMissions, AnAbsenceResetsThemOnlyIfItCrossesTheEndOfASaturday) {
    Boot();
    // From Wednesday the returns fall on Saturday, Sunday, Saturday, Monday and Tuesday. The
    // second and fourth absences pass the end of a Saturday and clear the progress; the six days
    // from Sunday to Saturday do not.
    for (const auto [days, left] : {std::pair{3, 1}, {1, 0}, {6, 1}, {16, 0}, {1, 1}}) {
        Data().missionProcess[Weekly::kRescue] = 1;
        Return(days * kDay);
        EXPECT_EQ(Data().missionProcess[Weekly::kRescue], left) << days;
    }
}

TEST_F(WeeklyMissions, TheSoldierMissionIsGivenToAFullyTrainedArmy) {
    Boot();
    std::ranges::fill(BattleDataManager::Instance->data.listUpgradedSolidersLevel, 9999);
    // Seven days are sure to include the end of a Saturday, so the missions start anew. An army
    // with nothing left to upgrade could not finish the soldier mission, so it counts as done.
    Return(7 * kDay);
    EXPECT_TRUE(Weekly::CheckDoneWeeklyMission(Weekly::kUpgradeSoldier));
}

TEST_F(WeeklyMissions, ThisWeeksCofferIsFreeAMissedOneCostsAVideoAndLaterOnesOnlyShow) {
    Boot(R"({"clockData": {"firstTimeOfFirstDay": {"year": 2026, "month": 2, "day": 17}},
             "mainMissionData": {"currentMainMissionChapter": 6}, "tutorialData": {"listDoneTut": ["Language_Region"]},
             "userAssetData": {"listCurrency": {"1": 10}}})");
    const auto& status = DailyRewardDataManager::Instance->data.weeklyStatus;
    Dialog::Instance->OpenMissionDialog();
    Dialog::MissionDialogI->OpenTab(MissionDialog::kWeeklyTab);
    // Coffer 2 belongs to a later week: its dialog opens but has no button to claim it.
    ASSERT_TRUE(Play("wait 1\ntap coffer2/button\nwait 1\nnot-see normalBtn\nback\nwait 1"));

    // For the missed coffer 0 the normal button takes nothing yet, so the states stay at 0 until
    // the video is watched.
    ASSERT_TRUE(Play("tap coffer0/button\nwait 1\ntap normalBtn\nwait 1"));
    EXPECT_THAT(status, ElementsAre(0, 0, 0, 0));
    // The balance goes from 10 to 250 before a card is turned. Turning the three cards afterwards
    // must not pay again, hence the same 250 below.
    ASSERT_TRUE(Play("tap videoBtn\nwait 1\nexpect /userAssetData/listCurrency/1 == 250"));
    for (int card = 0; card < 3; ++card) ASSERT_TRUE(Play("wait 2\ntap 621 1104"));
    ASSERT_TRUE(Play("wait 3\nexpect /userAssetData/listCurrency/1 == 250"));
    EXPECT_THAT(status, ElementsAre(2, 0, 0, 0));

    ASSERT_TRUE(Play("tap coffer0/button\nwait 1\nnot-see normalBtn\nback\nwait 1"));
    ASSERT_TRUE(Play("tap coffer1/button\nwait 1\ntap normalBtn"));
    EXPECT_THAT(status, ElementsAre(2, 2, 0, 0));
}

}  // namespace
}  // namespace wk
