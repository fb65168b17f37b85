/*
 * Schedules reminders when the application is paused and cancels them when it resumes or starts,
 * so they are pending only while the player is away. The channel of the notification that opened
 * the game is kept in a static string, which decides whether a reward is due. Showing the reward
 * opens a card dialog, and its callback clears that string.
 */
#include "foundation/notifications/mobile_notification_manager.hpp"

#include <fmt/format.h>

#include "city/resources/resources_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "services/services.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

using namespace std::chrono;
using Manager = MobileNotificationManagerAndroid;

constexpr int kDailyReminders = 7;
constexpr auto kEvening = 20h + 30min;
constexpr int kNearReminders = 3;
constexpr auto kNearInterval = 45min;
constexpr int kMostHordes = 4;
constexpr auto kLeastResourceTime = 30s;
constexpr auto kResourceDelay = 5min;

Notifications& Service() { return Services::Get().notifications; }

// Looks up the text in the current language and sends nothing if there is none. The delay counts
// from the present UTC time, cut to whole seconds.
void Send(const char* channel, seconds delay, std::string key, std::vector<std::string> inserts = {}) {
    const auto text = LanguageManager::GetWord({"notification", std::move(key), std::move(inserts)});
    if (!text) return;
    Service().Schedule({.channel = channel,
                        .title = " ",
                        .text = *text,
                        .smallIcon = "app_icon_small",
                        .largeIcon = "app_icon_large",
                        .fireTime = floor<seconds>(Device::Clock().Utc()) + delay});
}

void SendDailyReminders() {
    // Local time is needed to find the player's own evening. At 18:00 the first delay is 2 h 30
    // min and the second 26 h 30 min.
    const local_seconds now = Device::LocalTime();
    for (int day = 0; day < kDailyReminders; ++day)
        Send(Manager::dailyNotificationChannelName, floor<days>(now) + days(day) + kEvening - now, "noti 0");
}

void SendNearReminder(seconds delay) {
    const char* channel = Manager::recentNotificationChannelName;
    // The upper bound is exclusive, so the draw is 0, 1 or 2, and 2 takes the default branch. The
    // same rule is why the horde count below adds 1 to reach 4.
    switch (Random::Range(0, 3)) {
        case 0: return Send(channel, delay, "noti 0");
        case 1: return Send(channel, delay, "noti 2");
        default: return Send(channel, delay, "noti 3", {std::to_string(Random::Range(1, kMostHordes + 1))});
    }
}

void SendResourceReminder() {
    const seconds left(ResourcesDataManager::Instance->MinTimeResource());
    // With 10 minutes left the reminder comes after 15. At 30 seconds or less none is sent.
    if (left > kLeastResourceTime) Send(Manager::resourceNotificationChannelName, left + kResourceDelay, "resou noti");
}

void SendBeautyReminder() {
    const BeautiesData& data = BeautyDataManager::Instance->data;
    // A time of 0 sends nothing, and neither does a date count that has reached its maximum.
    if (data.randomDateTime != 0 && data.randomDate < BeautyDataManager::randomDateMax)
        Send(Manager::beautyNotificationChannelName, seconds(data.randomDateTime), "noti 1");
}

}  // namespace

void MobileNotificationManagerAndroid::OnCreate() {
    for (const auto& [id, name] : {std::pair<const char*, const char*>{dailyNotificationChannelName, "Daily"},
                                   {recentNotificationChannelName, "Recent"},
                                   {resourceNotificationChannelName, "Resource"},
                                   {beautyNotificationChannelName, "Beauty"}})
        Service().RegisterChannel({id, name, "For Generic notifications", true});
    Service().OnReceived.Add(this, [](const Notification& due) {
        DebugManager::Log(fmt::format("notification {}: {} {} ({})", due.id, due.title, due.text, due.channel));
    });
    Application::OnPause.Add(this, [](bool isPaused) { isPaused ? ScheduleReminders() : OnResume(); });
    // Read before the cancellation, so that the opening channel is already stored when the pending
    // reminders go.
    loginByNotificationChannel = Service().TakeOpeningChannel();
    Service().CancelAll();
}

void MobileNotificationManagerAndroid::ScheduleReminders() {
    SendDailyReminders();
    // Gives delays of 45, 90 and 135 minutes, each with a text drawn separately.
    for (int order = 1; order <= kNearReminders; ++order) SendNearReminder(order * kNearInterval);
    if (!WorldClockManager::isInitTime) return;  // no player's records are loaded yet
    SendResourceReminder();
    SendBeautyReminder();
}

void MobileNotificationManagerAndroid::OnResume() {
    // An ordinary resume brings an empty channel and must not wipe out one still waiting for its
    // reward.
    if (std::string channel = Service().TakeOpeningChannel(); !channel.empty())
        loginByNotificationChannel = std::move(channel);
    // During start-up, the end of sign-in makes the offer.
    if (HasRewardWaiting() && LoadSceneManager::CurrentScene() > SceneName::LoginScene) ShowNotiReward();
    // Every pause schedules a full new set, so the old one has to go or reminders would pile up.
    Service().CancelAll();
}

bool MobileNotificationManagerAndroid::HasRewardWaiting() {
    return !loginByNotificationChannel.empty() && loginByNotificationChannel != beautyNotificationChannelName;
}

void MobileNotificationManagerAndroid::ShowNotiReward() {
    // The tutorial is tested first: while it runs, `isOffering` stays unset and a later call can
    // still make the offer. The exchange then sets the flag and turns away a second call while an
    // offer is open.
    if (TutorialManager::isRunningTut || std::exchange(Instance->isOffering, true)) return;
    const CardList cards = CardPackage::GetTotalCardsInPackage(PullSourceManager::commonData.notiRewardId);
    const auto setup = [] {
        CardPackageViewDialog& dialog = *Dialog::CardPackageViewDialogI;
        dialog.SetNormalBtnClaim();
        dialog.normalBtn->onClick.Set(&dialog, [] { Dialog::Instance->OnClickCloseDialog(); });
    };
    // The cards are captured by value, since the callback may outlive this call. It clears the
    // channel along with the flag, so one opening is not rewarded twice.
    Dialog::Instance->OpenCardPackageView(cards, CardPackageViewDialog::RewardTexts(), setup, [cards] {
        GetCardPanel::Instance->ShowCard(cards);
        loginByNotificationChannel.clear();
        Instance->isOffering = false;
    });
}

}  // namespace wk
