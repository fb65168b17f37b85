#include "events/dialog/events_dialog.hpp"
#include "city/offline/offline_dialog.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

using namespace std::chrono;

class EventsDialogTest : public GameTest {};

// At midnight after a Wednesday that closes a monthly window: the slot machine's day ends and its banner goes, while
// the monthly event moves on to its next window and keeps its banner and its way in.
TEST_F(EventsDialogTest, AtMidnightAnEndedEventLeavesTheListAndTheMonthlyEventStays) {
    options.time = sys_days(2026y / 3 / 18) + 23h + 59min + 50s;
    Boot();
    EventsDialog& dialog = *Dialog::EventsDialogI;
    ASSERT_TRUE(dialog.slotMachineWednesdayBanner.obj->IsActive());
    ASSERT_TRUE(dialog.beautyMonthlyBanner.obj->IsActive());
    RunSeconds(20);
    EXPECT_EQ(OnlEventsManager::currentBeautyEventId, 19);
    EXPECT_FALSE(dialog.slotMachineWednesdayBanner.obj->IsActive());
    EXPECT_TRUE(dialog.beautyMonthlyBanner.obj->IsActive());
    EXPECT_TRUE(dialog.beautyMonthlyBanner.gotoBtn->node().IsActive());
}

// The city greets with the events past chapter 5, and only while one of them is announced or running: with the
// operators' events off, a Saturday has none.
TEST_F(EventsDialogTest, TheEventsGreetTheCityPastChapterFiveWhileSomeEventIsOn) {
    options.hasGreeting = true;
    options.time = sys_days(2026y / 3 / 4) + 10h;  // a Wednesday
    Boot(R"({"mainMissionData": {"currentMainMissionChapter": 5}})");
    const std::string off = R"({"isActive": false, "startTime": {"year": 2026, "month": 1, "day": 1, "hour": 0, )"
                            R"("minute": 0, "second": 0}, "endTime": {"year": 2026, "month": 1, "day": 2, "hour": 0, )"
                            R"("minute": 0, "second": 0}})";
    std::string puts;
    for (const char* path : {"Game events/XmasWheel", "Diamond events/Multiple all packs", "Potion events/Sale events",
                             "Potion events/Noel events"})
        puts += "host put \"Events/" + std::string(path) + "\" " + off + "\n";
    ASSERT_TRUE(Play(puts));

    struct Case {
        int chapter;
        double away;
        bool greets;
    };
    for (const auto& [chapter, away, greets] :
         {Case{5, 60, false}, Case{6, 60, true}, Case{6, 3 * 86400.0 - 600, false}}) {
        MissionDataManager::Instance->mainData.currentMainMissionChapter = chapter;
        LocalDataManager::SaveSoon();
        RunFrames(2);
        Relaunch(away);
        ASSERT_TRUE(Play("until settingBtn\nwait 3"));
        if (Dialog::CheckOpeningDialog(*Dialog::OfflineDialogI)) ASSERT_TRUE(Play("tap collectBtn\nwait 2"));
        EXPECT_EQ(Dialog::CheckOpeningDialog(*Dialog::EventsDialogI), greets) << chapter << " after " << away;
        if (greets) ASSERT_TRUE(Play("tap EventsDialog/closeBtn\nwait 1"));
    }
}

}  // namespace
}  // namespace wk
