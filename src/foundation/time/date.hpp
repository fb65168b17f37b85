// A calendar moment as records and tables store it, and the time point that arithmetic is done on.
#pragma once

#include <chrono>

#include "engine/serial/describe.hpp"

namespace wk {

// Server time. It has no zone, so every day is 86400 seconds long.
using DateTime = std::chrono::sys_seconds;

struct Date {
    int second = 0;
    int minute = 0;
    int hour = 0;
    int day = 1;
    int month = 1;
    int year = 1;

    Date() = default;
    Date(int year, int month, int day, int hour, int minute, int second);

    // Whether the calendar has such a moment, in the years 1 to 9999.
    bool IsValid() const;

    static Date ConvertToDate(DateTime dateTime);
    // A field out of its range counts as the nearest value in range.
    static DateTime ConvertToDateTime(const Date& date);
    // From `date2` to `date1`: negative when `date1` is the earlier.
    static int SecondBetweenToDate(const Date& date1, const Date& date2);

    bool operator==(const Date&) const = default;

    WK_FIELDS(Date, second, minute, hour, day, month, year)
    // Each field is taken as its nearest value in range, as the arithmetic would take it.
    bool AfterRead() {
        *this = ConvertToDate(ConvertToDateTime(*this));
        return true;
    }
};

}  // namespace wk
