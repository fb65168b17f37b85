// The time that timeouts run on. It moves only when the services are polled, so a pause times nothing out.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>

namespace wk {

class ServiceClock {
public:
    using Duration = std::chrono::system_clock::duration;
    using Source = std::function<std::chrono::system_clock::time_point()>;

    explicit ServiceClock(Source source) : source_(std::move(source)), last_(source_()) {}

    void Advance() {
        const auto now = source_();
        elapsed_ += std::clamp<Duration>(now - last_, {}, kLongestStep);
        last_ = now;
        ++polls_;
    }

    Duration Elapsed() const { return elapsed_; }
    std::int64_t Polls() const { return polls_; }
    std::chrono::sys_seconds DeviceTime() const { return std::chrono::floor<std::chrono::seconds>(source_()); }

private:
    static constexpr std::chrono::seconds kLongestStep{1};

    Source source_;
    std::chrono::system_clock::time_point last_;
    Duration elapsed_{};
    std::int64_t polls_ = 0;
};

}  // namespace wk
