// A stock of turns that refills by one each cooldown, also while the player is away.
#pragma once

#include "foundation/time/clock_manager.hpp"

namespace wk {

// The owner keeps the turns and the seconds in its own record, and writes them back from the events.
class CooldownTurn {
public:
    // The first two are raised by every write, changed or not.
    Event<int> OnTimeChange;
    Event<int> OnTurnChange;
    Event<bool> OnClockChangeState;

    int maxTurn;
    int cdTime;  // seconds for one turn

    CooldownTurn(int maxTurn, int cdTime, Component& owner) : maxTurn(maxTurn), cdTime(cdTime), clock(owner) {}

    int CurrentTurn() const { return currentTurn; }
    void SetCurrentTurn(int turns);
    int CurrentCd() const { return currentCd; }
    void SetCurrentCd(int seconds);
    bool IsRunning() const { return clock.IsRunning(); }

    // Starts nothing.
    void SetupData(int turns, int seconds);
    // Credits an absence, and cools down whatever is still missing.
    void InitTimeOnBackToTheGame(int offlineTime);
    // Both of the above, from saved values.
    void Resume(int turns, int seconds, int offlineTime);
    // Cools down from `CurrentCd`.
    void CdTurn();
    void RemoveTurn();
    void BuyFull();

private:
    void OnCooledDown();

    ClockManager clock;
    int currentTurn = 0;
    int currentCd = 0;
};

}  // namespace wk
