// Every client of the outside world in one bundle. Game code reaches it through `Services::Get()` while it lives.
#pragma once

#include "services/chat/chat_client.hpp"
#include "services/database/database.hpp"
#include "services/device/ads.hpp"
#include "services/device/analytics.hpp"
#include "services/device/notifications.hpp"
#include "services/http/http_client.hpp"
#include "services/sign_in/sign_in.hpp"

namespace wk {

// Addresses are a scheme and a host, with no "/" at the end.
struct ServiceSettings {
    std::string hostUrl;
    // False for `--host URL`. Each such host gets a session file of its own, so no token goes to a stranger.
    bool isOwnHost = true;
    std::string timeUrl;               // where the time pages are; the host when left empty
    std::string translationUrl;        // when left empty, translations fail
    std::string communityUrl;          // when left empty, the settings have no button for it
    std::filesystem::path dataFolder;  // when left empty, nothing is kept between runs
    std::string openedFromChannel;     // `--notification CHANNEL`
    ServiceClock::Source deviceClock = std::chrono::system_clock::now;
};

class Services {
public:
    // The transport must outlive the bundle.
    Services(HttpTransport& transport, ServiceSettings settings);
    Services(const Services&) = delete;
    ~Services();

    // The newest one that lives.
    static Services& Get();

    // Once a frame, before the game's update. Every completion and event comes from in here.
    void Poll();

    const ServiceSettings settings;

private:
    ServiceClock clock_;
    HostLink host_;

public:
    HttpClient http;
    SignIn signIn;
    Database database;
    ChatClient chat;
    Ads ads;
    Analytics analytics;
    Notifications notifications;
};

}  // namespace wk
