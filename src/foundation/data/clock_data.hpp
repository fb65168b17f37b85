// The saved moments from which the day counters and the time away are measured.
#pragma once

#include "engine/serial/describe.hpp"
#include "foundation/time/date.hpp"

namespace wk {

struct ClockData {
    Date firstTimeOfLastDay;   // the previous start-up
    Date firstTimeOfFirstDay;  // when this game was created: day 0 of every counter
    Date lastTimeAtFactories;  // when the player last left the city, or saved in it
    Date lastTimeOfLastDay;    // the last save

    void SetupDefault(const Date& now) { *this = {now, now, now, now}; }

    WK_FIELDS(ClockData, firstTimeOfLastDay, firstTimeOfFirstDay, lastTimeAtFactories, lastTimeOfLastDay)
};

}  // namespace wk
