#include <fmt/format.h>

#include "events/schedule/onl_events_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using namespace std::chrono;
using enum EventState;

// Noon on each day from 18 December to 18 January, one start-up a day. The operators' four windows cross the year's
// end; the expected states come from the calendar, not from the schedule's own arithmetic.
struct Window {
    const char* path;
    sys_days start;
    sys_days end;  // the day of its last second
};
constexpr auto kFirstDay = sys_days(2026y / 12 / 18);
constexpr int kDays = 32;
const std::array<Window, 4> kWindows{
    Window{"Diamond events/Multiple all packs", sys_days(2026y / 12 / 24), sys_days(2026y / 12 / 26)},
    Window{"Potion events/Noel events", sys_days(2026y / 12 / 30), sys_days(2027y / 1 / 2)},
    Window{"Potion events/Sale events", sys_days(2027y / 1 / 5), sys_days(2027y / 1 / 5)},
    Window{"Game events/XmasWheel", sys_days(2026y / 12 / 20), sys_days(2027y / 1 / 15)}};

std::string Moment(sys_days day, int hour, int minute, int second) {
    const year_month_day date(day);
    return fmt::format(R"({{"year": {}, "month": {}, "day": {}, "hour": {}, "minute": {}, "second": {}}})",
                       static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), hour, minute, second);
}

EventState Expected(const Window& window, sys_days today) {
    if (today < window.start) return NotYetEvent;
    return today <= window.end ? InEvent : NonActive;
}

// Announced on the eve, running on the day, and off on every other start-up.
EventState Weekday(weekday day, sys_days today) {
    if (weekday(today) == day) return InEvent;
    return weekday(today + days(1)) == day ? NotYetEvent : NonActive;
}

class EventMonthTest : public GameTest {
protected:
    static OnlEventsManager& Events() { return *OnlEventsManager::Instance; }
};

TEST_F(EventMonthTest, EachEventOpensAndClosesOnItsDays) {
    options.time = kFirstDay + 12h;
    Launch();
    std::string puts;
    for (const Window& window : kWindows)
        puts += fmt::format("host put \"Events/{}\" {{\"startTime\": {}, \"endTime\": {}, \"isActive\": true}}\n",
                            window.path, Moment(window.start, 0, 0, 0), Moment(window.end, 23, 59, 59));
    ASSERT_TRUE(Play(puts + "until settingBtn"));

    std::vector<int> windows;  // the monthly event's first days, as they come
    for (int day = 0; day < kDays; ++day) {
        const sys_days today = kFirstDay + days(day);
        if (day > 0) Relaunch(86400 - 60);
        ASSERT_TRUE(Play("until settingBtn\nwait 1"));
        const std::array<OnlEventsManager::OnlEvent*, 4> remote{&Events().xDiamondEvent, &Events().noelPotionEvent,
                                                                &Events().salePotionEvent, &Events().noelWheelEvent};
        for (int order = 0; order < 4; ++order)
            EXPECT_EQ(remote[order]->eventState, Expected(kWindows[order], today))
                << kWindows[order].path << " on day " << day;
        EXPECT_EQ(Events().dailyMissionEvent.eventState, Weekday(Friday, today)) << day;
        EXPECT_EQ(Events().slotMachineEvent.eventState, Weekday(Wednesday, today)) << day;
        EXPECT_EQ(Events().beautyMonthlyEvent.eventState, InEvent) << day;
        if (windows.empty() || windows.back() != OnlEventsManager::currentBeautyEventId)
            windows.push_back(OnlEventsManager::currentBeautyEventId);
    }
    EXPECT_THAT(windows, testing::ElementsAre(16, 19, 22, 25, 28, 1, 4, 7, 10, 13, 16));
}

// Within one run, from the eve of a Friday that closes the year to the first of January.
TEST_F(EventMonthTest, OneRunCarriesTheWeekdayAndMonthlyEventsOverTheYearsEnd) {
    options.time = sys_days(2027y / 12 / 30) + 23h + 59min + 50s;  // a Thursday
    Boot();
    std::vector<EventState> friday;
    Events().dailyMissionEvent.OnTimeEventDone.Add(
        &Events(), [&friday] { friday.push_back(OnlEventsManager::Instance->dailyMissionEvent.eventState); });
    int renewals = 0;
    OnlEventsManager::OnBeautyMonthlyEventChange.Add(&Events(), [&renewals] { ++renewals; });
    RunSeconds(20);
    EXPECT_THAT(friday, testing::ElementsAre(InEvent));
    EXPECT_EQ(renewals, 0);
    Away(86400);
    RunSeconds(2);
    EXPECT_THAT(friday, testing::ElementsAre(InEvent, NonActive));
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(OnlEventsManager::currentBeautyEventId, 1);
    EXPECT_EQ(OnlEventsManager::nextBeautyEventId, 4);
    EXPECT_EQ(Events().beautyMonthlyEvent.eventStats.startTime.year, 2028);
}

}  // namespace
}  // namespace wk
