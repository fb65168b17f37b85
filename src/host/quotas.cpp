#include "host/quotas.hpp"

#include <algorithm>

namespace wk::host {

std::size_t RecentTimes::Count(const std::string& key, std::chrono::sys_seconds now) {
    const auto found = times_.find(key);
    if (found == times_.end()) return 0;
    std::erase_if(found->second, [&](auto time) { return time <= now - window_; });
    return found->second.size();
}

void RecentTimes::Prune(std::chrono::sys_seconds now) {
    std::erase_if(times_,
                  [&](const auto& entry) { return entry.second.empty() || entry.second.back() <= now - window_; });
}

void StreamCounts::Admit(const std::string& owner, const std::shared_ptr<Stream>& stream) {
    auto& held = byOwner_[owner];
    open_ -= std::erase_if(held, [](const auto& weak) { return weak.expired(); });
    if (held.size() >= perOwner_ || open_ >= total_) {
        if (held.empty()) byOwner_.erase(owner);
        throw Refusal{Status::TooManyRequests, "too many streams"};
    }
    held.push_back(stream);
    ++open_;
}

void StreamCounts::Prune() {
    for (auto& [owner, held] : byOwner_) open_ -= std::erase_if(held, [](const auto& weak) { return weak.expired(); });
    std::erase_if(byOwner_, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace wk::host
