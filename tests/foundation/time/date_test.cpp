#include "foundation/time/date.hpp"

#include <gtest/gtest.h>

namespace wk {
namespace {

TEST(Date, CountsSecondsAcrossTheCalendar) {
    EXPECT_EQ(Date::SecondBetweenToDate(Date(2026, 3, 4, 10, 0, 0), Date(2026, 3, 4, 10, 0, 30)), -30);
    EXPECT_EQ(Date::SecondBetweenToDate(Date(2024, 3, 1, 0, 0, 0), Date(2024, 2, 28, 0, 0, 0)), 2 * 86400);
    EXPECT_EQ(Date::SecondBetweenToDate(Date(2026, 1, 1, 0, 0, 0), Date()), std::numeric_limits<int>::max());

    const DateTime lastSecond = Date::ConvertToDateTime(Date(2025, 12, 31, 23, 59, 59));
    EXPECT_EQ(Date::ConvertToDate(lastSecond + std::chrono::seconds(1)), Date(2026, 1, 1, 0, 0, 0));
}

TEST(Date, KnowsImpossibleMoments) {
    EXPECT_TRUE(Date().IsValid());
    EXPECT_TRUE(Date(2024, 2, 29, 23, 59, 59).IsValid());
    for (const Date& date : {Date(2026, 2, 29, 0, 0, 0), Date(2026, 13, 1, 0, 0, 0), Date(2026, 1, 257, 0, 0, 0),
                             Date(2026, 1, 1, 24, 0, 0), Date(70'000, 1, 1, 0, 0, -1)}) {
        EXPECT_FALSE(date.IsValid());
    }
}

}  // namespace
}  // namespace wk
