// Decides which of the timed events are running or about to, and counts each of them down.
#pragma once

#include <array>

#include "foundation/time/clock_manager.hpp"
#include "foundation/time/date.hpp"

namespace wk {

class Snapshot;

enum class EventState { InEvent, NotYetEvent, NonActive };

// In server time. Both ends count as inside.
struct OnlEventsStats {
    Date startTime;
    Date endTime;
    bool isActive = false;
};

class OnlEventsManager : public Singleton<OnlEventsManager> {
public:
    // Every sign-in drops its listeners, so a view subscribes when it is created in the city.
    class OnlEvent {
    public:
        explicit OnlEvent(Component& owner) : clock(owner) {}

        Event<int> OnTimeEventChange;  // seconds to its start or, once it runs, to its end
        Event<> OnTimeEventDone;       // it has started or ended: `eventState` tells which
        OnlEventsStats eventStats;
        EventState eventState = EventState::NonActive;
        int currentTimeEvent = 0;

    private:
        friend class OnlEventsManager;
        ClockManager clock;
    };

    static constexpr int dailyMissionFridayEventCoeff = 2;
    static constexpr int slotMachineWednesdayEventCoeff = 2;
    // The prize rows that Wednesday doubles.
    static constexpr std::array listOptionRewardSlotMachineEvent{0, 1, 2, 3, 4};

    // The first day of the monthly event's window, which is also the id of the companion that it features.
    static inline int currentBeautyEventId = 0;
    static inline int nextBeautyEventId = 0;

    static inline Event<> AfterInitAllEvents;
    static inline Event<int> OnMinTimeEventRun;  // the seconds of `currentMinTimeEvent`
    static inline Event<> OnHasNoEvent;
    static inline Event<bool> OnInitBeautyMonthlyEventDone;  // true when the window is new to the player
    static inline Event<> OnBeautyMonthlyEventChange;

    // The operators schedule these four.
    OnlEvent xDiamondEvent{*this};
    OnlEvent noelPotionEvent{*this};
    OnlEvent salePotionEvent{*this};
    OnlEvent noelWheelEvent{*this};
    OnlEvent dailyMissionEvent{*this};
    OnlEvent slotMachineEvent{*this};
    OnlEvent beautyMonthlyEvent{*this};
    const OnlEvent* currentMinTimeEvent = nullptr;  // the one that starts or ends soonest

    // From the "Events" node. An event whose child is absent or malformed is inactive.
    void GetAllEventsStats(const Snapshot& snapshot);
    // Starts the countdowns, at the end of sign-in.
    void RunAllEvents();
    // Running or announced, the monthly event aside.
    int NumberEventActive();

    static EventState CheckEventState(const OnlEventsStats& stats);
    static int GetBeautyIdEvent(const Date& date);
    static Date GetNext3DayBeautyMonthly(const Date& start);

private:
    void OnCreate() override;

    std::array<OnlEvent*, 7> AllEvents();
    void InitAllEvents();
    static void InitDefaultEvent(OnlEvent& event);
    void InitBeautyMonthlyEvent();
    void SetBeautyWindow(const Date& start);
    void SetupNextBeautyMonthlyEvent();

    void RunEvent(OnlEvent& event);
    void RunEventInTime(OnlEvent& event);
    void RunEventNotYetStart(OnlEvent& event);
    void CountDown(OnlEvent& event, const Date& moment, Action onDone);
    void InitMinTimeEvent();
    void OnBackToTheGame();
};

}  // namespace wk
