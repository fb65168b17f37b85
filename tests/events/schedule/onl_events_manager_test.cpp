/*
 * Moves the clock over the start and end of events and checks the states they pass through. A test
 * picks a moment, boots the game there, and lets time pass either in play or as an absence. State
 * changes are collected from the events' own callbacks, so their order and number are checked as
 * well as the last state.
 */
#include "events/schedule/onl_events_manager.hpp"

#include "support/game_test.hpp"

namespace wk {
namespace {

using namespace std::chrono;
using enum EventState;
using testing::ElementsAre;

constexpr double kDay = 86400;

class OnlEventsTest : public GameTest {
protected:
    static OnlEventsManager& Events() { return *OnlEventsManager::Instance; }

    // The time has to be set before Boot, because start-up works out the event states from it.
    void BootAt(year_month_day day, seconds time) {
        options.time = sys_days(day) + time;
        Boot();
    }
    // Reads the state inside the callback, so the list receives the one just entered. The list has
    // no event names, so a test records one event only.
    void Record(OnlEventsManager::OnlEvent& event) {
        event.OnTimeEventDone.Add(&Events(), [this, &event] { states.push_back(event.eventState); });
    }
    void ComeBackAfter(double seconds) {
        Away(seconds);
        RunSeconds(1);
    }

    std::vector<EventState> states;
};

TEST(BeautyWindows, CoverEveryMonthInBlocksOfThreeDays) {
    struct Case {
        Date day;
        int id;
        Date end;
    };
    // A block is named after its first day: 1, 4, 7 and so on to 28. The 27th belongs to block 25,
    // which ends at 25 + 3 = 28. Block 28 lasts to the end of the month, one day in this February
    // and four in December.
    for (const auto& [day, id, end] : {Case{{2026, 3, 3, 23, 59, 59}, 1, {2026, 3, 4, 0, 0, 0}},
                                       Case{{2026, 3, 27, 0, 0, 0}, 25, {2026, 3, 28, 0, 0, 0}},
                                       Case{{2026, 2, 28, 0, 0, 0}, 28, {2026, 3, 1, 0, 0, 0}},
                                       Case{{2026, 12, 31, 0, 0, 0}, 28, {2027, 1, 1, 0, 0, 0}}}) {
        EXPECT_EQ(OnlEventsManager::GetBeautyIdEvent(day), id);
        EXPECT_EQ(OnlEventsManager::GetNext3DayBeautyMonthly({day.year, day.month, id, 0, 0, 0}), end);
    }
}

TEST_F(OnlEventsTest, FridayIsAnnouncedOnThursdayAndStartsAtMidnight) {
    BootAt(2026y / 3 / 5, 23h + 59min + 45s);
    auto& friday = Events().dailyMissionEvent;
    EXPECT_EQ(friday.eventState, NotYetEvent);
    EXPECT_EQ(Events().slotMachineEvent.eventState, NonActive);
    EXPECT_EQ(Events().currentMinTimeEvent, &friday);

    Record(friday);
    // The clock stands 15 seconds before Friday, so 20 seconds end just after midnight with almost
    // a whole day left.
    RunSeconds(20);
    EXPECT_THAT(states, ElementsAre(InEvent));
    EXPECT_NEAR(friday.currentTimeEvent, kDay, 20);
}

TEST_F(OnlEventsTest, AnAbsencePassesThroughTheStartAndTheEnd) {
    BootAt(2026y / 3 / 5, 10h);
    Record(Events().dailyMissionEvent);
    // Thursday 5 March at 10:00 becomes Wednesday 11 March at 10:00; the Friday between is
    // reported both as it starts and as it ends.
    ComeBackAfter(6 * kDay);
    EXPECT_THAT(states, ElementsAre(InEvent, NonActive));
    EXPECT_EQ(Events().noelWheelEvent.eventState, InEvent);
    EXPECT_EQ(OnlEventsManager::currentBeautyEventId, 10);
    // Block 10 ends as the 13th begins: 14 hours of the 11th and the whole 12th are left.
    EXPECT_NEAR(Events().beautyMonthlyEvent.currentTimeEvent, kDay + 14 * 3600, 20);
}

TEST_F(OnlEventsTest, TheMonthlyEventRenewsOnce) {
    BootAt(2026y / 3 / 27, 23h + 59min + 45s);
    int renewals = 0;
    OnlEventsManager::OnBeautyMonthlyEventChange.Add(&Events(), [&renewals] { ++renewals; });
    RunSeconds(20);
    EXPECT_EQ(renewals, 1);
    EXPECT_EQ(Events().beautyMonthlyEvent.eventState, InEvent);
    EXPECT_EQ(OnlEventsManager::currentBeautyEventId, 28);
    // No block follows 28 in the same month, so the next is 1 again.
    EXPECT_EQ(OnlEventsManager::nextBeautyEventId, 1);
}

TEST_F(OnlEventsTest, AMalformedEventIsInactiveAndSignInGoesOn) {
    options.time = sys_days(2026y / 3 / 7);
    Launch();
    Play(R"(host put "Events/Game events/XmasWheel/startTime" "soon"
            host put "Events/Diamond events" null
            host put "Events/Potion events/Sale events/isActive" false
            until settingBtn)");
    // The entries beside it are text for a date, null or switched off, yet this one is still read.
    EXPECT_EQ(Events().noelPotionEvent.eventState, NotYetEvent);
    EXPECT_EQ(Events().NumberEventActive(), 1);
}

}  // namespace
}  // namespace wk
