/*
 * Counts turns up to maxTurn, one for each cooldown that runs out. All writes pass through the two
 * setters, which clamp at 0 and raise the events. CdTurn runs the clock: its ticks become
 * currentCd, and its end, OnCooledDown, adds a turn and starts the next cooldown until the stock
 * is full.
 */
#include "foundation/time/cooldown_turn.hpp"

#include <algorithm>

namespace wk {

void CooldownTurn::SetCurrentTurn(int turns) {
    currentTurn = std::max(turns, 0);
    OnTurnChange(currentTurn);
}

void CooldownTurn::SetCurrentCd(int seconds) {
    currentCd = std::max(seconds, 0);
    OnTimeChange(currentCd);
}

void CooldownTurn::SetupData(int turns, int seconds) {
    SetCurrentTurn(turns);
    SetCurrentCd(seconds);
}

// With 2 of 5 turns, 30 s left, a cdTime of 60 and 100 s away, it gains a turn (70 s over), then
// another (10 s over), and stops at 4 turns with 50 s left.
void CooldownTurn::InitTimeOnBackToTheGame(int offlineTime) {
    while (currentTurn < maxTurn) {
        if (offlineTime < currentCd) {
            SetCurrentCd(currentCd - offlineTime);
            break;
        }
        SetCurrentTurn(currentTurn + 1);
        // Has to come before the reset below, as it pays for the cooldown that has just ended.
        offlineTime -= currentCd;
        SetCurrentCd(cdTime);
    }
    if (currentTurn < maxTurn) {
        CdTurn();
    } else if (clock.IsRunning()) {
        clock.StopClock();
        OnClockChangeState(false);
    }
}

void CooldownTurn::Resume(int turns, int seconds, int offlineTime) {
    SetupData(turns, std::min(seconds, cdTime));
    InitTimeOnBackToTheGame(offlineTime);
}

void CooldownTurn::CdTurn() {
    clock.StartClockDown(currentCd, true, [this](int seconds) { SetCurrentCd(seconds); }, [this] { OnCooledDown(); });
    // A cooldown from 0 is over already, and may have filled the turns.
    if (clock.IsRunning()) OnClockChangeState(true);
}

void CooldownTurn::OnCooledDown() {
    SetCurrentTurn(currentTurn + 1);
    if (currentTurn < maxTurn) {
        SetCurrentCd(cdTime);
        CdTurn();
    } else {
        SetCurrentTurn(maxTurn);
        OnClockChangeState(false);
    }
}

void CooldownTurn::RemoveTurn() {
    SetCurrentTurn(currentTurn - 1);
    // A cooldown under way goes on, so spending another turn does not lose the seconds already
    // waited.
    if (clock.IsRunning() || currentTurn >= maxTurn) return;
    SetCurrentCd(cdTime);
    CdTurn();
}

void CooldownTurn::BuyFull() {
    clock.StopClock();
    OnClockChangeState(false);
    SetCurrentCd(0);
    if (currentTurn < maxTurn) SetCurrentTurn(maxTurn);
}

}  // namespace wk
