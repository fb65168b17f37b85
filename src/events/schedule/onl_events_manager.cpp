/*
 * Gives each event a time span and a state, then drives it with its own clock. Spans come from the
 * server snapshot, from fixed weekdays or from three-day windows of the month. InitAllEvents turns
 * spans into states, so the snapshot must be read before it, and RunAllEvents starts the clocks
 * after it. When a clock ends, the event moves to its next state, tells its listeners, and the
 * soonest event is chosen again.
 */
#include "events/schedule/onl_events_manager.hpp"

#include <algorithm>

#include "events/dialog/events_dialog.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/tables/remote_values.hpp"

namespace wk {
namespace {

constexpr int kWednesday = 3;
constexpr int kFriday = 5;
constexpr int kMonthsPerYear = 12;
constexpr int kWindowDays = 3;
constexpr int kLastWindowDay = 28;  // that window lasts until the month is over
// After so long, the same days of the month may be those of another month.
constexpr int kLongAbsenceDays = 15;

// A missing or malformed date gives default stats, which are inactive. A missing flag counts as
// inactive too.
OnlEventsStats GetEventsStats(const Snapshot& snapshot) {
    const auto start = PullDateData(snapshot.Child("startTime"));
    const auto end = PullDateData(snapshot.Child("endTime"));
    if (!start || !end) return {};
    return {*start, *end, snapshot.Child("isActive").Bool().value_or(false)};
}

// It lasts the whole day, and is announced on the day before.
OnlEventsStats WeekdayStats(int weekday) {
    const Date day = WorldClockManager::GetDateInWeek(weekday);
    const int today = WorldClockManager::dayOfWeek;
    // For Friday, 5, the event is active when today is 4 or 5. On day 4 its start still lies
    // ahead, so CheckEventState makes it NotYetEvent.
    return {day, {day.year, day.month, day.day, 23, 59, 59}, today == weekday || today == weekday - 1};
}

}  // namespace

void OnlEventsManager::OnCreate() {
    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] { InitAllEvents(); });
    GameController::OnBackToTheGame.Add(this, [this] { OnBackToTheGame(); });
}

std::array<OnlEventsManager::OnlEvent*, 7> OnlEventsManager::AllEvents() {
    return {&xDiamondEvent,     &noelPotionEvent,  &salePotionEvent,   &noelWheelEvent,
            &dailyMissionEvent, &slotMachineEvent, &beautyMonthlyEvent};
}

void OnlEventsManager::GetAllEventsStats(const Snapshot& snapshot) {
    xDiamondEvent.eventStats = GetEventsStats(snapshot.Child("Diamond events/Multiple all packs"));
    noelPotionEvent.eventStats = GetEventsStats(snapshot.Child("Potion events/Noel events"));
    salePotionEvent.eventStats = GetEventsStats(snapshot.Child("Potion events/Sale events"));
    noelWheelEvent.eventStats = GetEventsStats(snapshot.Child("Game events/XmasWheel"));
}

int OnlEventsManager::NumberEventActive() {
    return static_cast<int>(std::ranges::count_if(AllEvents(), [this](const OnlEvent* event) {
        return event != &beautyMonthlyEvent && event->eventState != EventState::NonActive;
    }));
}

EventState OnlEventsManager::CheckEventState(const OnlEventsStats& stats) {
    if (!stats.isActive) return EventState::NonActive;
    const DateTime now = WorldClockManager::GetCurrentDateTime();
    // Strictly before the start is too early, so the starting second itself is already in the
    // event.
    if (now < Date::ConvertToDateTime(stats.startTime)) return EventState::NotYetEvent;
    return now <= Date::ConvertToDateTime(stats.endTime) ? EventState::InEvent : EventState::NonActive;
}

void OnlEventsManager::InitAllEvents() {
    dailyMissionEvent.eventStats = WeekdayStats(kFriday);
    slotMachineEvent.eventStats = WeekdayStats(kWednesday);
    InitBeautyMonthlyEvent();
    // This clears every event's listeners, so the dialog's setup and the monthly listener below
    // have to come after it.
    for (OnlEvent* event : AllEvents()) InitDefaultEvent(*event);
    currentMinTimeEvent = nullptr;
    Dialog::EventsDialogI->InitEventsDialog();
    beautyMonthlyEvent.OnTimeEventDone.Add(this, [this] {
        // The same signal also marks a start, hence the check that the window has really ended.
        if (beautyMonthlyEvent.eventState == EventState::NonActive) SetupNextBeautyMonthlyEvent();
    });
    AfterInitAllEvents();
}

void OnlEventsManager::InitDefaultEvent(OnlEvent& event) {
    event.clock.StopClock();
    event.OnTimeEventChange.Clear();
    event.OnTimeEventDone.Clear();
    event.eventState = CheckEventState(event.eventStats);
}

int OnlEventsManager::GetBeautyIdEvent(const Date& date) {
    // Rounds down to the first day of a window: day 5 gives 5 - 4 % 3 = 4. Days 28 to 31 all give
    // 28, as day 31 would otherwise open a window of its own.
    return std::min(date.day - (date.day - 1) % kWindowDays, kLastWindowDay);
}

Date OnlEventsManager::GetNext3DayBeautyMonthly(const Date& start) {
    // Day 25 leads to 28. From day 28 the next window is the 1st of the next month: in December
    // the year grows by 12 / 12 = 1 and the month becomes 12 % 12 + 1 = 1.
    if (start.day != kLastWindowDay) return {start.year, start.month, start.day + kWindowDays, 0, 0, 0};
    return {start.year + start.month / kMonthsPerYear, start.month % kMonthsPerYear + 1, 1, 0, 0, 0};
}

void OnlEventsManager::InitBeautyMonthlyEvent() {
    const Date now = WorldClockManager::GetCurrentTime();
    // The window starts on its first day even if the player arrives later: on day 9 it is the one
    // from day 7.
    SetBeautyWindow({now.year, now.month, GetBeautyIdEvent(now), 0, 0, 0});
    const int lastPlayed = GetBeautyIdEvent(WorldClockManager::Instance->data.lastTimeOfLastDay);
    // Last played on day 5 and now on day 8, the ids are 4 and 7, so the window is new.
    OnInitBeautyMonthlyEventDone(lastPlayed != currentBeautyEventId ||
                                 WorldClockManager::offlineDay > kLongAbsenceDays);
}

void OnlEventsManager::SetBeautyWindow(const Date& start) {
    // The end is midnight at the start of the next window, so its day serves as the next id.
    beautyMonthlyEvent.eventStats = {start, GetNext3DayBeautyMonthly(start), true};
    currentBeautyEventId = start.day;
    nextBeautyEventId = beautyMonthlyEvent.eventStats.endTime.day;
}

void OnlEventsManager::SetupNextBeautyMonthlyEvent() {
    SetBeautyWindow(GetNext3DayBeautyMonthly(beautyMonthlyEvent.eventStats.startTime));
    // Not by the clock: the countdown may have ended a moment before midnight.
    beautyMonthlyEvent.eventState = EventState::InEvent;
    // The window and state are already renewed here, so listeners read the new companion's id.
    OnInitBeautyMonthlyEventDone(true);
    OnBeautyMonthlyEventChange();
    RunEvent(beautyMonthlyEvent);
}

void OnlEventsManager::RunAllEvents() {
    // The clocks start first, since the choice of the soonest event compares the seconds that
    // their ticks store.
    for (OnlEvent* event : AllEvents()) RunEvent(*event);
    InitMinTimeEvent();
}

// Countdowns stand still in the background. One whose date has passed meanwhile ends at once, in the usual way.
void OnlEventsManager::OnBackToTheGame() {
    // No running clock means that the countdowns were not started yet or have all ended, and
    // returning must not start them.
    if (std::ranges::any_of(AllEvents(), [](const OnlEvent* event) { return event->clock.IsRunning(); }))
        RunAllEvents();
}

// An inactive event gets no clock.
void OnlEventsManager::RunEvent(OnlEvent& event) {
    if (event.eventState == EventState::InEvent)
        RunEventInTime(event);
    else if (event.eventState == EventState::NotYetEvent)
        RunEventNotYetStart(event);
}

void OnlEventsManager::RunEventInTime(OnlEvent& event) {
    CountDown(event, event.eventStats.endTime, [this, &event] {
        // The state changes before the signal, since listeners read it to tell an end from a
        // start.
        event.eventState = EventState::NonActive;
        InitMinTimeEvent();
        event.OnTimeEventDone();
    });
}

void OnlEventsManager::RunEventNotYetStart(OnlEvent& event) {
    CountDown(event, event.eventStats.startTime, [this, &event] {
        event.eventState = EventState::InEvent;
        event.OnTimeEventDone();
        // The same clock is used twice, first to the start and then to the end.
        RunEventInTime(event);
        InitMinTimeEvent();
    });
}

void OnlEventsManager::CountDown(OnlEvent& event, const Date& moment, Action onDone) {
    const auto tick = [this, &event](int secondsLeft) {
        event.currentTimeEvent = secondsLeft;
        // The shared countdown follows a single event; ticks of the others reach just their own
        // listeners.
        if (&event == currentMinTimeEvent) OnMinTimeEventRun(secondsLeft);
        event.OnTimeEventChange(secondsLeft);
    };
    // Taken from the dates at each call, so running an event again corrects a countdown that fell
    // behind.
    const int seconds = WorldClockManager::GetSecondBwToDate(WorldClockManager::GetCurrentTime(), moment);
    event.clock.StartClockDown(seconds, true, tick, std::move(onDone));
}

void OnlEventsManager::InitMinTimeEvent() {
    currentMinTimeEvent = nullptr;
    for (const OnlEvent* event : AllEvents()) {
        if (event->eventState == EventState::NonActive) continue;
        // The comparison is strict, so on a tie the event listed first in AllEvents stays.
        if (!currentMinTimeEvent || event->currentTimeEvent < currentMinTimeEvent->currentTimeEvent)
            currentMinTimeEvent = event;
    }
    if (!currentMinTimeEvent) OnHasNoEvent();
}

}  // namespace wk
