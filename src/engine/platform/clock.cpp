/*
 * Reads uptime, UTC and local time from the operating system, behind one shared clock that is
 * built on first use.
 */
#include "engine/platform/clock.hpp"

#include <ctime>

namespace wk {
namespace {

using namespace std::chrono;

class SystemClock final : public DeviceClock {
public:
    Duration Uptime() const override {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);  // steady_clock stands still during suspension
        return seconds(now.tv_sec) + floor<Duration>(nanoseconds(now.tv_nsec));
    }

    sys_time<Duration> Utc() const override { return floor<Duration>(system_clock::now()); }

    local_seconds Local() const override {
        const std::time_t now = system_clock::to_time_t(Utc());
        std::tm local{};
        localtime_r(&now, &local);
        // tm_gmtoff is the zone's offset east of UTC in seconds, summer time included: at 12:00
        // UTC an offset of 3600 gives 13:00.
        return local_seconds(seconds(now + local.tm_gmtoff));
    }
};

}  // namespace

const DeviceClock& DeviceClock::System() {
    static const SystemClock clock;
    return clock;
}

}  // namespace wk
