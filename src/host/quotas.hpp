// Counts behind the limits on what one address, account or session may do or hold.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/message.hpp"
#include "host/options.hpp"
#include "host/store.hpp"

namespace wk::host {

// When something was done lately, by whom, within a window such as a minute.
class RecentTimes {
public:
    explicit RecentTimes(std::chrono::seconds window) : window_(window) {}

    // Counts in a store that other hosts share, as `kind`, so that a limit holds across them.
    void Share(Store& store, std::string kind);

    std::size_t Count(const std::string& key, std::chrono::sys_seconds now);
    void Add(const std::string& key, std::chrono::sys_seconds now);
    // Forgets whoever has done nothing within the window.
    void Prune(std::chrono::sys_seconds now);

private:
    std::chrono::seconds window_;
    Store* shared_ = nullptr;
    std::string kind_;
    std::chrono::sys_seconds lastPruned_{};
    std::map<std::string, std::deque<std::chrono::sys_seconds>> times_;
};

// The open streams, by their owner: a session, or the address of someone not signed in; and by account, since one
// account may open many sessions.
class StreamCounts {
public:
    explicit StreamCounts(const Limits& limits) : limits_(limits) {}

    // Refuses with 429 a stream over any limit. The owner's account is empty for someone not signed in.
    void Admit(const Caller& owner, const std::shared_ptr<Stream>& stream);
    void Prune();

private:
    using Held = std::vector<std::weak_ptr<Stream>>;

    const Limits& limits_;
    std::map<std::string, Held> byOwner_;
    std::map<std::string, Held> byAccount_;
    std::size_t open_ = 0;  // at most those in `byOwner_`, some of which may have closed
};

}  // namespace wk::host
