// The device's two clocks, real or simulated.
#pragma once

#include <chrono>

namespace wk {

class DeviceClock {
public:
    using Duration = std::chrono::microseconds;

    virtual ~DeviceClock() = default;

    // Never goes back, ignores changes to the date, and keeps counting while the device sleeps.
    virtual Duration Uptime() const = 0;
    virtual std::chrono::sys_time<Duration> Utc() const = 0;
    virtual std::chrono::local_seconds Local() const = 0;

    static const DeviceClock& System();
};

// Moves only when told to. Its time zone is UTC.
class SimulatedClock final : public DeviceClock {
public:
    explicit SimulatedClock(std::chrono::sys_seconds start = {}) : start_(start) {}

    void Advance(Duration duration) { uptime_ += duration; }

    Duration Uptime() const override { return uptime_; }
    std::chrono::sys_time<Duration> Utc() const override { return start_ + uptime_; }
    std::chrono::local_seconds Local() const override {
        return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(Utc().time_since_epoch()));
    }

private:
    std::chrono::sys_seconds start_;
    Duration uptime_{};
};

}  // namespace wk
