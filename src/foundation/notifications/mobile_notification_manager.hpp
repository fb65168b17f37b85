// The reminders that call an absent player back, and the small reward for coming back by one.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace wk {

class MobileNotificationManagerAndroid : public Singleton<MobileNotificationManagerAndroid> {
public:
    static constexpr char dailyNotificationChannelName[] = "Daily Notification";
    static constexpr char recentNotificationChannelName[] = "Recent Notification";
    static constexpr char resourceNotificationChannelName[] = "Resource Notification";
    static constexpr char beautyNotificationChannelName[] = "Beauty Notification";

    // The channel of the notification that opened the game, until it has been acted on.
    static inline std::string loginByNotificationChannel;

    // Every reminder but the companions' earns the reward.
    static bool HasRewardWaiting();
    static void ShowNotiReward();

private:
    void OnCreate() override;
    static void ScheduleReminders();
    static void OnResume();

    bool isOffering = false;
};

}  // namespace wk
