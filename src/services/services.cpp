/*
 * Builds the service clients over one transport and one clock, and drives them from a single poll.
 * The settings are completed first, because addresses and file paths are derived from them.
 */
#include "services/services.hpp"

namespace wk {
namespace {

// More than one only in tests, which play two devices against each other.
std::vector<Services*> living;

ServiceSettings Completed(ServiceSettings settings) {
    if (settings.timeUrl.empty()) settings.timeUrl = settings.hostUrl;
    for (std::string* url : {&settings.hostUrl, &settings.timeUrl, &settings.translationUrl})
        while (url->ends_with('/')) url->pop_back();
    std::error_code ignored;
    std::filesystem::create_directories(settings.dataFolder, ignored);
    return settings;
}

std::filesystem::path DataFile(const ServiceSettings& settings, const std::string& name) {
    return settings.dataFolder.empty() ? std::filesystem::path() : settings.dataFolder / name;
}

std::string SessionFileName(const ServiceSettings& settings) {
    return settings.isOwnHost ? "session.json" : "session-" + EscapeUrlSegment(settings.hostUrl) + ".json";
}

}  // namespace

Services::Services(HttpTransport& transport, ServiceSettings given)
    : settings(Completed(std::move(given))), clock_(settings.deviceClock), host_{transport, clock_, settings.hostUrl},
      http(transport, clock_), signIn(host_, DataFile(settings, SessionFileName(settings))), database(host_, signIn),
      chat(host_, signIn), ads(clock_), analytics(clock_, DataFile(settings, "analytics.jsonl")),
      notifications(clock_, DataFile(settings, "notifications.json")) {
    notifications.OpenFrom(settings.openedFromChannel);
    living.push_back(this);
}

// Removes by address, so bundles may end in any order and `Get` falls back to the newest one left.
Services::~Services() { std::erase(living, this); }

Services& Services::Get() {
    Require(!living.empty(), "the services have not been started");
    return *living.back();
}

// The clock moves first and the transport second, so the clients polled after them see this
// frame's time and arrivals.
void Services::Poll() {
    clock_.Advance();
    host_.transport.Poll();
    http.Poll();
    host_.calls.Poll();
    database.Poll();
    chat.Poll();
    ads.Poll();
    notifications.Poll();
}

}  // namespace wk
