#include <gtest/gtest.h>

#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"

namespace wk {
namespace {

using namespace std::chrono;
using Arena = ZombieHuntBetArenaControl;

DateTime At(year_month_day day, int hour, int minute = 0, int second = 0) {
    return sys_days(day) + hours(hour) + minutes(minute) + seconds(second);
}

// Every second from two minutes before each boundary of the day to two after, on ordinary days and at the turn of a
// month and of a year: the count never reaches 0, and it ends exactly where the arena opens or closes.
TEST(ArenaOpeningHours, EveryCountEndsOnItsBoundaryAndNeverAtZero) {
    const year_month_day days[] = {2026y / 3 / 4, 2026y / 1 / 31, 2028y / 2 / 29, 2026y / 12 / 31};
    const int boundaries[] = {0, 6, 7, 14, 15, 22, 23, 24};
    for (const year_month_day day : days) {
        for (const int boundary : boundaries) {
            const DateTime edge = At(day, boundary);
            for (DateTime now = edge - minutes(2); now <= edge + minutes(2); now += seconds(1)) {
                const Arena::Opening opening = Arena::OpeningAt(now);
                SCOPED_TRACE(::testing::Message() << now.time_since_epoch().count() - edge.time_since_epoch().count()
                                                  << " s from " << boundary << ":00");
                ASSERT_GE(opening.seconds, 1);
                const DateTime end = now + seconds(opening.seconds);
                EXPECT_EQ(Arena::OpeningAt(end - seconds(1)).isOpen, opening.isOpen);
                EXPECT_NE(Arena::OpeningAt(end).isOpen, opening.isOpen);
                // Counting on by a second lands on the same boundary.
                if (opening.seconds > 1) EXPECT_EQ(Arena::OpeningAt(now + seconds(1)).seconds, opening.seconds - 1);
            }
        }
    }
}

TEST(ArenaOpeningHours, OpensThreeHoursADayAndCountsToTheNextOpening) {
    const struct {
        DateTime now;
        bool isOpen;
        int seconds;
    } cases[] = {
        {At(2026y / 3 / 4, 5, 59, 59), false, 1},
        {At(2026y / 3 / 4, 6), true, 3600},
        {At(2026y / 3 / 4, 6, 59, 30), true, 30},
        {At(2026y / 3 / 4, 7), false, 7 * 3600},
        {At(2026y / 3 / 4, 14, 30), true, 1800},
        {At(2026y / 3 / 4, 15), false, 7 * 3600},
        {At(2026y / 3 / 4, 22, 59, 59), true, 1},
        {At(2026y / 3 / 4, 23, 10), false, 6 * 3600 + 50 * 60},  // to 6:00 the next day
        {At(2026y / 12 / 31, 23, 10), false, 6 * 3600 + 50 * 60},
        {At(2026y / 3 / 4, 0), false, 6 * 3600},
    };
    for (const auto& [now, isOpen, seconds] : cases) {
        SCOPED_TRACE(now.time_since_epoch().count());
        const Arena::Opening opening = Arena::OpeningAt(now);
        EXPECT_EQ(opening.isOpen, isOpen);
        EXPECT_EQ(opening.seconds, seconds);
    }
}

}  // namespace
}  // namespace wk
