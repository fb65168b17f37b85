/*
 * Converts between calendar fields and a time point, clamping the fields on the way in so that
 * out-of-range ones still give a real moment; validity and differences are built on those
 * conversions.
 */
#include "foundation/time/date.hpp"

#include <algorithm>

#include "engine/math/scalar.hpp"

namespace wk {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

}  // namespace

Date::Date(int year, int month, int day, int hour, int minute, int second)
    : second(second), minute(minute), hour(hour), day(day), month(month), year(year) {}

// Clamping changes an impossible field, so only a real moment survives the round trip: 30 February
// 2021 comes back as the 28th and is refused.
bool Date::IsValid() const { return ConvertToDate(ConvertToDateTime(*this)) == *this; }

Date Date::ConvertToDate(DateTime dateTime) {
    const auto midnight = chrono::floor<chrono::days>(dateTime);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(dateTime - midnight);
    return Date(static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime Date::ConvertToDateTime(const Date& date) {
    // Year and month are settled first because the last day depends on them: day 31 becomes 29 in
    // February 2024.
    const auto month = chrono::year(std::clamp(date.year, 1, kLastYear)) / std::clamp(date.month, 1, 12);
    const int lastDay = static_cast<unsigned>((month / chrono::last).day());
    return chrono::sys_days(month / std::clamp(date.day, 1, lastDay)) + chrono::hours(std::clamp(date.hour, 0, 23)) +
           chrono::minutes(std::clamp(date.minute, 0, 59)) + chrono::seconds(std::clamp(date.second, 0, 59));
}

int Date::SecondBetweenToDate(const Date& date1, const Date& date2) {
    return SaturateToInt((ConvertToDateTime(date1) - ConvertToDateTime(date2)).count());
}

}  // namespace wk
