/*
 * Pauses and resumes a game and looks at the reminders that exist in between. RemindersOnPause
 * does the whole round: the pause schedules, the fire times of one channel are collected, and the
 * resume clears the schedule. Each call therefore starts afresh, and the tests change only the
 * companions' data or the state of the host between calls.
 */
#include "foundation/notifications/mobile_notification_manager.hpp"

#include <algorithm>

#include "companions/collection/beauty_data_manager.hpp"
#include "engine/platform/application.hpp"
#include "services/services.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using namespace std::chrono;

class NotificationTest : public GameTest {
protected:
    static std::vector<sys_seconds> RemindersOnPause(std::string_view channel) {
        Application::SetPaused(true);
        std::vector<sys_seconds> times;
        for (const Notification& reminder : Services::Get().notifications.Scheduled())
            if (reminder.channel == channel) times.push_back(reminder.fireTime);
        // Resuming cancels the reminders, so their times must have been collected by now.
        Application::SetPaused(false);
        return times;
    }
};

TEST_F(NotificationTest, APauseSchedulesRemindersAndAResumeCancelsThem) {
    Boot();
    const auto daily = RemindersOnPause("Daily Notification");
    ASSERT_EQ(daily.size(), 7);
    EXPECT_EQ(daily.back(), sys_days(2026y / 3 / 10) + 20h + 30min);
    EXPECT_EQ(RemindersOnPause("Recent Notification").size(), 3);
    EXPECT_TRUE(Services::Get().notifications.Scheduled().empty());

    BeautiesData& companions = BeautyDataManager::Instance->data;
    companions.randomDateTime = 120;
    EXPECT_TRUE(RemindersOnPause("Beauty Notification").empty()) << "no date turn is missing";
    // randomDateTime alone was not enough; with randomDate at 9 as well, the same pause adds one
    // reminder.
    companions.randomDate = 9;
    EXPECT_EQ(RemindersOnPause("Beauty Notification").size(), 1);
}

TEST_F(NotificationTest, APauseBeforeTheRecordsAreReadRemindsOnlyOfTheGame) {
    Launch();
    ASSERT_TRUE(Play("host down\nwait 3\nsee \"Checking server\""));
    // The same data is used before and after the records are read: first it must be ignored, then
    // it must give a reminder. It is set again the second time because reading the records may
    // have replaced it.
    const auto dateOnItsWay = [] { BeautyDataManager::Instance->data = {.randomDate = 1, .randomDateTime = 120}; };
    dateOnItsWay();
    EXPECT_EQ(RemindersOnPause("Daily Notification").size(), 7);
    EXPECT_TRUE(RemindersOnPause("Beauty Notification").empty());

    ASSERT_TRUE(Play("host up\nuntil settingBtn"));
    dateOnItsWay();
    EXPECT_EQ(RemindersOnPause("Beauty Notification").size(), 1);
}

TEST_F(NotificationTest, ResumingByAReminderOffersTheRewardUnlessItIsTheCompanions) {
    Boot();
    // The channel that offers nothing comes first, because the dialog opened by the other one
    // could still be on screen afterwards.
    for (const auto& [channel, isOffered] : {std::pair{"Beauty Notification", false}, {"Recent Notification", true}}) {
        // Set before the absence, so that the resume at the end of it finds the reminder that was
        // opened.
        Services::Get().notifications.OpenFrom(channel);
        Away(5);
        RunSeconds(1);
        EXPECT_EQ(Sees("CardPackageViewDialog"), isOffered) << channel;
    }
}

}  // namespace
}  // namespace wk
