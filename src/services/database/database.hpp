// The remote JSON database. A path is plain keys joined by "/", as in "Users/<id>/lastDeviceID".
#pragma once

#include <vector>

#include "services/database/snapshot.hpp"
#include "services/sign_in/sign_in.hpp"

namespace wk {

class Database {
public:
    using WatchHandler = std::function<void(const Result<Snapshot>&)>;

    Database(HostLink& host, const SignIn& signIn);
    ~Database();

    // An absent node is a success whose snapshot does not exist.
    Pending<Snapshot> Get(std::string_view path);
    // A write that succeeds is on the host's disk.
    Pending<> SetJson(std::string_view path, std::string_view json);
    Pending<> SetText(std::string_view path, std::string_view text);
    Pending<> SetBool(std::string_view path, bool value);
    Pending<> Remove(std::string_view path);

    // Reports the value, then every change, until the owner is gone; it replaces that owner's watch of the same path.
    // An outage is reported once and then outlasted. A watch always asks as whoever is signed in now, so one on the
    // record of an account that has signed out reports a refusal and falls silent.
    void Watch(const Object* owner, std::string_view path, WatchHandler handler);
    void Unwatch(const Object* owner, std::string_view path);

    void Poll();

private:
    struct Watcher;

    static constexpr std::size_t kLargestRememberedAnswer = 256;

    std::string UrlOf(std::string_view path) const;
    void WriteUrl(std::string_view path, std::string& url) const;
    HttpRequest& Prepare(const char* method, std::string_view path);
    std::optional<Snapshot> ParseAnswer(const std::string& body, const std::string& key);
    Pending<> Write(const char* method, std::string_view path, std::string_view json);
    void Serve(Watcher& watcher);

    HostLink& host_;
    const SignIn& signIn_;
    std::vector<std::shared_ptr<Watcher>> watchers_;
    std::vector<std::shared_ptr<Watcher>> serving_;  // kept between polls, so that a poll allocates nothing
    std::optional<Snapshot> lastAnswer_;
    std::string lastAnswerText_;
};

}  // namespace wk
