// Stands in for the device's local notifications: the schedule is a file, and the command line opens the game from one.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "services/service_clock.hpp"

namespace wk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool isImportant = false;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::sys_seconds fireTime;
    int id = 0;  // given by `Schedule`
};

class Notifications {
public:
    Notifications(const ServiceClock& clock, std::filesystem::path file);

    void RegisterChannel(NotificationChannel channel);
    // One whose time has passed, or whose channel is not registered, is dropped.
    void Schedule(Notification notification);
    void CancelAll();
    const std::vector<Notification>& Scheduled() const { return scheduled_; }

    // The player has tapped a notification of this channel.
    void OpenFrom(std::string channel) { openedFrom_ = std::move(channel); }
    // That channel, handed over once; empty when there is none.
    std::string TakeOpeningChannel() { return std::exchange(openedFrom_, {}); }

    void Poll();

    // One fell due while the game was running.
    Event<const Notification&> OnReceived;

private:
    void Load();
    void Save() const;

    const ServiceClock& clock_;
    std::filesystem::path file_;
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    std::string openedFrom_;
    int lastId_ = 0;
};

}  // namespace wk
