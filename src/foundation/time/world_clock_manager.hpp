// The game's one notion of "now": the server's time, carried forward by the device's uptime.
#pragma once

#include "engine/core/component.hpp"
#include "foundation/data/clock_data.hpp"

namespace wk {

class WorldClockManager : public Singleton<WorldClockManager> {
public:
    static inline Date startOnlineTime;         // the server's last answer
    static inline double startOfflineTime = 0;  // the device's uptime when it came

    ClockData data;

    static DateTime GetCurrentDateTime();
    static Date GetCurrentTime() { return Date::ConvertToDate(GetCurrentDateTime()); }
};

}  // namespace wk
