/*
 * Checks the texts made from durations and floats, mostly at the values where their form changes.
 */
#include "foundation/text/formats.hpp"

#include <gtest/gtest.h>

#include <tuple>

namespace wk {
namespace {

TEST(Formats, DurationsChangeFormAtEachUnit) {
    // 90061 seconds are one day, one hour, one minute and one second. The countdown splits off the
    // day, while the form with units counts on to 25 hours.
    const std::tuple<int, const char*, const char*> cases[] = {
        {7, "07", "7s"},
        {60, "01:00", "01m 00s"},
        {3599, "59:59", "59m 59s"},
        {3600, "01:00:00", "01h 00m 00s"},
        {86400, "1d 00:00:00", "24h 00m 00s"},
        {90061, "1d 01:01:01", "25h 01m 01s"},
    };
    for (const auto& [seconds, countdown, withUnits] : cases) {
        EXPECT_EQ(CountdownText(seconds), countdown);
        EXPECT_EQ(DurationText(seconds), withUnits);
    }
    // 3725 seconds are 62 minutes and 5 seconds; the full hour is left out.
    EXPECT_EQ(MinutesSecondsText(3725), "02:05");
    EXPECT_EQ(MinutesText(1439), "23h 59m");
    EXPECT_EQ(MinutesText(1440), "01d 00h 00m");
}

TEST(Formats, FloatsShowNoTrailingZerosAndNoExponent) {
    EXPECT_EQ(FloatText(3), "3");
    EXPECT_EQ(FloatText(1.5f), "1.5");
    EXPECT_EQ(FloatText(1234567.0f), "1234567");
    EXPECT_EQ(FloatText(12345678.0f), "12345678");
}

}  // namespace
}  // namespace wk
