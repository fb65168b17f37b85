/*
 * Keeps a list of reminders in memory and rewrites the whole file whenever one is scheduled,
 * cancelled or falls due. The constructor reads back those still ahead, and the poll raises an
 * event for each that falls due. Channels are written but not read back, so each run must register
 * them before it schedules.
 */
#include "services/device/notifications.hpp"

#include <fstream>

#include "engine/platform/files.hpp"
#include "services/database/snapshot.hpp"
#include "services/json_text.hpp"

namespace wk {

Notifications::Notifications(const ServiceClock& clock, std::filesystem::path file)
    : clock_(clock), file_(std::move(file)) {
    Load();
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    const std::string id = channel.id;
    // Registering an id again replaces its channel. The file learns of it only with the next save.
    channels_[id] = std::move(channel);
}

void Notifications::Schedule(Notification notification) {
    if (notification.fireTime <= clock_.DeviceTime() || !channels_.contains(notification.channel)) return;
    notification.id = ++lastId_;
    scheduled_.push_back(std::move(notification));
    Save();
}

void Notifications::CancelAll() {
    scheduled_.clear();
    Save();
}

void Notifications::Poll() {
    // One reminder a poll, the earliest first; of two with the same time, the one scheduled first.
    const auto due = std::ranges::min_element(scheduled_, {}, &Notification::fireTime);
    if (due == scheduled_.end() || due->fireTime > clock_.DeviceTime()) return;
    // Taken out and saved before the event, so a listener may schedule or cancel while it still
    // holds this one.
    const Notification notification = std::move(*due);
    scheduled_.erase(due);
    Save();
    OnReceived(notification);
}

void Notifications::Load() {
    const Snapshot saved = Snapshot::Parse(ReadFile(file_).value_or("")).value_or(Snapshot());
    for (const Snapshot& entry : saved.Child("scheduled").Children()) {
        const auto text = [&](std::string_view key) { return entry.Child(key).Text().value_or(""); };
        // A missing or unreadable time becomes 0, which is 1970, and the entry is dropped below
        // along with those that fell due while the game was closed. Ids are not saved but given
        // anew.
        const std::chrono::sys_seconds fireTime{
            std::chrono::seconds(std::strtoll(text("fireTime").c_str(), nullptr, 10))};
        if (fireTime > clock_.DeviceTime())
            scheduled_.push_back({text("channel"), text("title"), text("text"), text("smallIcon"), text("largeIcon"),
                                  fireTime, ++lastId_});
    }
}

// Not worth a sync: a torn file only loses reminders.
void Notifications::Save() const {
    nlohmann::json saved = {{"channels", nlohmann::json::object()}, {"scheduled", nlohmann::json::array()}};
    for (const auto& [id, channel] : channels_)
        saved["channels"][id] = {
            {"name", channel.name}, {"description", channel.description}, {"isImportant", channel.isImportant}};
    for (const Notification& entry : scheduled_)
        saved["scheduled"].push_back({{"channel", entry.channel},
                                      {"title", entry.title},
                                      {"text", entry.text},
                                      {"smallIcon", entry.smallIcon},
                                      {"largeIcon", entry.largeIcon},
                                      {"fireTime", entry.fireTime.time_since_epoch().count()}});
    std::ofstream(file_) << JsonText(saved);
}

}  // namespace wk
