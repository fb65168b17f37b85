/*
 * Keeps two tallies for a caller to hold its limits against: times of recent acts within a sliding
 * window, and streams still alive. For the times, counting and adding are separate calls, so the
 * caller must compare the count with its limit before adding; they live either in this process or,
 * once shared, in the store's `recent` table. Streams are held by weak pointers, so nobody reports
 * an end: each tally drops the expired ones when it is next used or pruned.
 */
#include "host/quotas.hpp"

#include <algorithm>

namespace wk::host {

namespace {

std::string Seconds(std::chrono::sys_seconds time) { return std::to_string(time.time_since_epoch().count()); }

}  // namespace

void RecentTimes::Share(Store& store, std::string kind) {
    shared_ = &store;
    kind_ = std::move(kind);
}

void RecentTimes::Add(const std::string& key, std::chrono::sys_seconds now) {
    if (shared_)
        shared_->Run("INSERT INTO recent VALUES(?, ?, ?)", {kind_, key, Seconds(now)});
    else
        times_[key].push_back(now);
}

std::size_t RecentTimes::Count(const std::string& key, std::chrono::sys_seconds now) {
    if (shared_)
        return std::stoul(shared_
                              ->Value("SELECT COUNT(*) FROM recent WHERE kind = ? AND key = ? AND at > ?",
                                      {kind_, key, Seconds(now - window_)})
                              .value_or("0"));
    const auto found = times_.find(key);
    if (found == times_.end()) return 0;
    // The edge is the same as in the query above: with a window of 60 and now at 100, a time of 40
    // is out and 41 still counts.
    std::erase_if(found->second, [&](auto time) { return time <= now - window_; });
    return found->second.size();
}

void RecentTimes::Prune(std::chrono::sys_seconds now) {
    if (shared_) {
        // Seldom, since the count looks only within the window anyway.
        if (now < lastPruned_ + window_) return;
        lastPruned_ = now;
        shared_->Run("DELETE FROM recent WHERE kind = ? AND at <= ?", {kind_, Seconds(now - window_)});
        return;
    }
    // The last time added stands for the whole entry, which relies on times being added in rising
    // order.
    std::erase_if(times_,
                  [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - window_; });
}

void StreamCounts::Admit(const Caller& owner, const std::shared_ptr<Stream>& stream) {
    const auto closed = [](const auto& weak) { return weak.expired(); };
    Held& held = byOwner_[owner.session];
    // Only this owner's ended streams leave `open_` here; those of other owners go on counting
    // towards the total until they too are swept.
    open_ -= std::erase_if(held, closed);
    Held* ofAccount = owner.account.empty() ? nullptr : &byAccount_[owner.account];
    // Not taken from `open_`, since the same streams are already counted under their sessions.
    if (ofAccount) std::erase_if(*ofAccount, closed);
    if (held.size() >= limits_.streamsPerSession || open_ >= limits_.streams ||
        (ofAccount && ofAccount->size() >= limits_.streamsPerAccount)) {
        // The lookups above create missing entries, so a refusal must not leave empty ones behind.
        if (held.empty()) byOwner_.erase(owner.session);
        if (ofAccount && ofAccount->empty()) byAccount_.erase(owner.account);
        throw Refusal{Status::TooManyRequests, "too many streams"};
    }
    held.push_back(stream);
    if (ofAccount) ofAccount->push_back(stream);
    ++open_;
}

void StreamCounts::Prune() {
    const auto closed = [](const auto& weak) { return weak.expired(); };
    const auto empty = [](const auto& entry) { return entry.second.empty(); };
    for (auto& [owner, held] : byOwner_) open_ -= std::erase_if(held, closed);
    for (auto& [account, held] : byAccount_) std::erase_if(held, closed);
    std::erase_if(byOwner_, empty);
    std::erase_if(byAccount_, empty);
}

}  // namespace wk::host
