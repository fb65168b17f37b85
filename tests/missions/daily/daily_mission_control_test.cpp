/*
 * Boots daily records in different states and follows the running task as it gains progress, runs
 * out of time or is reset by a new day. Progress goes in through ChangeDailyMissionValue, and
 * results are read from the live record and from the dot count on the daily tab. RunSeconds plays
 * the clocks forward, while Away and the offline fields of WorldClockManager stand for time spent
 * outside the game.
 */
#include "missions/daily/daily_mission_control.hpp"

#include <fmt/format.h>

#include "city/mine/gold_factory_data_manager.hpp"
#include "foundation/text/formats.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/daily/daily_task.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/views/daily_mission_objs.hpp"
#include "missions/views/mission_dialog.hpp"
#include "missions/views/weekly_mission_objs.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Daily = DailyMissionControl;
using enum DailyMissionName;

class DailyMissions : public GameTest {
protected:
    // dailyData is raw JSON for the whole daily record. The doubled braces are fmt escapes for
    // literal ones, so just the two single pairs are filled, first the chapter and then the
    // record.
    void BootWith(std::string_view dailyData, int chapter = Daily::unlockChapter) {
        Boot(fmt::format(R"({{"mainMissionData": {{"currentMainMissionChapter": {}}}, "dailyMissionData": {},
                              "userAssetData": {{"level": 10}}, "tutorialData": {{"listDoneTut": ["Language_Region"]}}}})",
                         chapter, dailyData));
    }

    static DailyMissionData& Data() { return MissionDataManager::Instance->dailyData; }
    // The dots add up chests waiting to be opened and a task that is done: one open chest and one
    // done task give 2.
    static int Dots() {
        return Dialog::MissionDialogI->notifControl.Find(MissionDialog::tabNotes[MissionDialog::kDailyTab])
            ->CurrentValue();
    }
};

// Their clocks tick behind a closed dialog without writing; the tab that opens shows the time left now.
TEST_F(DailyMissions, AnOpenedTabShowsTheResetTimeOfNow) {
    BootWith("{}");
    const auto shown = [](int tab) {
        MissionDialog& dialog = *Dialog::MissionDialogI;
        return (tab == MissionDialog::kDailyTab ? dialog.dailyMissionObjs->timeResetText
                                                : dialog.weeklyMissionObjs->timeResetText)
            ->text->GetText();
    };
    // Read again at each comparison, so the expected text moves on with the clock instead of being
    // fixed when the tab opens.
    const auto dayLeft = [] { return WorldClockManager::Instance->dayClock.CurrentTime(); };
    constexpr int kDaysToSaturday = 3;  // the game starts on a Wednesday
    for (const int tab : {MissionDialog::kDailyTab, MissionDialog::kWeeklyTab}) {
        const int more = tab == MissionDialog::kWeeklyTab ? kDaysToSaturday * WorldClockManager::kSecondsPerDay : 0;
        // The second visit finds views that were already set up once, so a time written only at
        // the first opening would show up as stale.
        for (int visit = 0; visit < 2; ++visit) {
            RunSeconds(4);
            Dialog::Instance->OpenMissionDialog();
            Dialog::MissionDialogI->OpenTab(tab);
            // One frame is less than a tick of the clock, so the text has to be right on opening
            // and not after the next second.
            RunFrames(1);
            EXPECT_EQ(shown(tab), "Resets in " + CountdownText(dayLeft() + more)) << tab << visit;
            RunSeconds(2);
            EXPECT_EQ(shown(tab), "Resets in " + CountdownText(dayLeft() + more)) << tab << visit;
            Dialog::Instance->CloseAllCurrentDialogs();
        }
    }
}

TEST_F(DailyMissions, EveryKindHasWordsAPictureAndATargetThatGrowsThroughTheDay) {
    BootWith("{}");
    // Walks the whole enum, so a kind added without a text or a picture fails here. The 14 passed
    // in as the target must appear in the text.
    for (const DailyMissionName kind : kEnumValues<DailyMissionName>) {
        EXPECT_THAT(LanguageManager::GetWord(daily_task::Describe(kind, 14, 13)),
                    testing::Optional(testing::HasSubstr("14")));
        EXPECT_TRUE(daily_task::Picture(kind)) << EnumName(kind);
    }
    // The target steps up after 10 and after 15 claims, not at them: 10 still gives 1000, 11 to 15
    // give 2000, and 16 gives 3000.
    for (const auto [claimed, food] : {std::pair{10, 1000}, {11, 2000}, {15, 2000}, {16, 3000}}) {
        Data().numberDailyMissionPassed = claimed;
        EXPECT_EQ(daily_task::GetMilestone(buyFood, Daily::GetDiffcultLevel()), food) << claimed;
    }
}

TEST_F(DailyMissions, OnlyTheRunningTaskCountsAndADoneOneWaitsUntilTheDayEnds) {
    BootWith(R"({"currentDailyMissionType": 19, "timeDailyMissionRemaining": 20, "numberDailyMissionPassed": 5})");
    EXPECT_EQ(Daily::zombieLevelDailyMission, 13);
    // Type 19 in the record is killZombie, so hunting adds nothing and the single dot belongs to
    // the chest that five claims opened.
    Daily::ChangeDailyMissionValue(huntZombie, 1);
    EXPECT_EQ(Dots(), 1);  // the first chest

    Daily::ChangeDailyMissionValue(killZombie, 1);
    // One kill completes the task, so this second one is dropped and the value stays at 1.
    Daily::ChangeDailyMissionValue(killZombie, 1);
    // 25 seconds outlast the 20 that were left. An unfinished task would be replaced here, but a
    // done one keeps its kind and its progress.
    RunSeconds(25);
    EXPECT_EQ(Data().Kind(), killZombie);
    EXPECT_EQ(Data().currentDailyMissionValue, 1);
    EXPECT_EQ(Dots(), 2);

    Away(WorldClockManager::kSecondsPerDay);
    RunSeconds(2);
    EXPECT_EQ(Data().numberDailyMissionPassed, 0);
    EXPECT_EQ(Dots(), 0);
}

TEST_F(DailyMissions, ATaskThatRunsOutIsLost) {
    BootWith(R"({"timeDailyMissionRemaining": 5, "currentDailyMissionValue": 9, "numberDailyMissionPassed": 3})");
    RunSeconds(6);
    EXPECT_EQ(Data().currentDailyMissionValue, 0);
    EXPECT_EQ(Data().numberDailyMissionPassed, 3);
    // A new countdown has begun. The bound leaves room for the second or so that has already run
    // since the old one ended.
    EXPECT_GT(Data().timeDailyMissionRemaining, 290);
}

TEST_F(DailyMissions, ADoneDiamondTaskStaysDoneWhenTheMineGrows) {
    BootWith(R"({"currentDailyMissionType": 10})");
    Daily::ChangeDailyMissionValue(farmDiamond, daily_task::GetMilestone(farmDiamond, 0));
    ASSERT_EQ(Dots(), 1);
    GoldFactoryDataManager::Instance->AddAndRunFactory();
    // The target is worked out again after the mine grew, so this holds whether the target stays
    // put or the progress is raised along with it.
    EXPECT_GE(Data().currentDailyMissionValue, daily_task::GetMilestone(farmDiamond, 0));
}

TEST_F(DailyMissions, NothingCountsAfterTheLastTask) {
    // All 20 tasks are claimed and three of the four chests opened, so the one dot left is the
    // last chest.
    BootWith(R"({"numberDailyMissionPassed": 20, "isGetRewardProcess": [true, true, true, false]})");
    Daily::ChangeDailyMissionValue(upgradeLevel, 100);
    EXPECT_EQ(Data().currentDailyMissionValue, 0);
    EXPECT_EQ(Dots(), 1);
}

TEST_F(DailyMissions, TheyBeginWithTheRewardOfTheChapterBefore) {
    BootWith("{}", Daily::unlockChapter - 1);
    Daily::ChangeDailyMissionValue(upgradeLevel, 3);
    MissionDataManager::Instance->DoneMainMission();
    // Raised by hand, as no card is taken in this test. The 3 sent before it were dropped, so the
    // value ends at 4 and not 7.
    MainMission::OnGetRewardDoneChapter(Daily::unlockChapter - 1);
    Daily::ChangeDailyMissionValue(upgradeLevel, 4);
    EXPECT_EQ(Data().currentDailyMissionValue, 4);
}

TEST_F(DailyMissions, AnUnknownKindIsDrawnAnew) {
    BootWith(R"({"currentDailyMissionType": 77, "currentDailyMissionValue": 5})");
    EXPECT_LT(Index(Data().Kind()), kEnumCount<DailyMissionName>);
    // The 5 was earned for a kind that no longer exists, so it must not carry over to the one
    // drawn in its place.
    EXPECT_EQ(Data().currentDailyMissionValue, 0);
}

TEST_F(DailyMissions, ANewDayResetsTheRecordBeforeTheCityIsEntered) {
    BootWith(R"({"numberDailyMissionPassed": 20})");
    // Plays the start-up after a day away without entering the city. The passed count is reset at
    // once, yet even the running kind gains no progress.
    WorldClockManager::offlineDay = 1;
    WorldClockManager::AfterInitDateFirstTime();
    EXPECT_EQ(Data().numberDailyMissionPassed, 0);
    Daily::ChangeDailyMissionValue(Data().Kind(), 1);
    EXPECT_EQ(Data().currentDailyMissionValue, 0);
}

}  // namespace
}  // namespace wk
