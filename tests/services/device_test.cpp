/*
 * Exercises the services that belong to the device: rewarded videos, analytics and notifications.
 * Videos report through events in the shared list, while analytics and notifications keep their
 * state in the data folder, which outlives a restart of the phone.
 */
#include "services/services_test.hpp"

namespace wk {
namespace {

using DeviceServicesTest = ServicesTest;

TEST_F(DeviceServicesTest, AVideoRewardsBeforeItClosesAndOnlyWhenWatchedToTheEnd) {
    Ads& ads = phone->ads;
    ads.OnPresent.Add(&owner, [this] { heard.push_back("shown"); });
    ads.OnRewarded.Add(&owner, [this](int, const std::string&) { heard.push_back("reward"); });
    ads.OnClosed.Add(&owner, [this] { heard.push_back("closed"); });
    // Plays one video for the given time and hands back its reports, emptying the list for the
    // next call. Each video has to be loaded anew, since showing it uses it up.
    const auto watch = [&](std::chrono::milliseconds time) {
        ads.LoadRewarded("unit");
        Run();
        ads.ShowRewarded();
        Run(time);
        ads.Close();
        Run();
        return std::exchange(heard, {});
    };
    EXPECT_THAT(watch(Ads::kVideoLength), ElementsAre("shown", "reward", "closed"));
    // One frame less than the full length, 100 milliseconds, already costs the reward.
    EXPECT_THAT(watch(Ads::kVideoLength - kFrame), ElementsAre("shown", "closed"));
    ads.ShowRewarded();
    EXPECT_FALSE(ads.IsShowing()) << "a video is used up";
}

TEST_F(DeviceServicesTest, AnalyticsWaitForCollectionAndKeepTheNewestEvents) {
    const auto file = [this] { return ReadFile(data.Path() / "analytics.jsonl").value_or(""); };
    phone->analytics.LogEvent("Gift", {{"type", "Rose"}, {"for", 4}});
    EXPECT_EQ(file(), "");
    phone->analytics.EnableCollection();
    EXPECT_THAT(file(), testing::StartsWith(R"({"event":"Gift","parameters":[["type","Rose"],["for",4]],)"));

    for (int i = 0; i < 1000; ++i) phone->analytics.LogEvent(std::string(1000, 'x') + std::to_string(i));
    // A thousand events of more than 1000 characters each make over a million bytes. The oldest
    // are dropped as whole lines, so the file still begins with an event and ends with the newest.
    EXPECT_LE(file().size(), Analytics::kMaxFileBytes);
    EXPECT_THAT(file(), testing::AllOf(testing::StartsWith(R"({"event")"), testing::HasSubstr("x999")));
}

TEST_F(DeviceServicesTest, NotificationsOutliveARunUnlessTheirTimeHasPassed) {
    const auto start = std::chrono::floor<std::chrono::seconds>(now);
    phone->notifications.RegisterChannel({.id = "Daily"});
    for (const auto delay : {-1h, 1h, 3h, 5h})
        phone->notifications.Schedule(
            {.channel = "Daily", .text = std::to_string(delay.count()), .fireTime = start + delay});
    // The one due an hour before the start is not kept, which leaves those for 1, 3 and 5 hours.
    EXPECT_EQ(phone->notifications.Scheduled().size(), 3u);

    now += 2h;
    ServiceSettings opened = Settings(data.Path());
    opened.openedFromChannel = "Daily";
    Restart(opened);
    EXPECT_EQ(phone->notifications.TakeOpeningChannel(), "Daily");
    EXPECT_EQ(phone->notifications.TakeOpeningChannel(), "");
    phone->notifications.OnReceived.Add(&owner, [this](const Notification& due) { heard.push_back(due.text); });
    // Four hours after the start, the notification for hour 3 is due and the one for hour 5 is
    // not. Hour 1 passed before the restart, so it is not reported to the new run.
    now += 2h;
    Run();
    EXPECT_THAT(heard, ElementsAre("3"));

    phone->notifications.CancelAll();
    Restart(Settings(data.Path()));
    EXPECT_TRUE(phone->notifications.Scheduled().empty());
}

}  // namespace
}  // namespace wk
