/*
 * Trades one free turn for a set of held prizes; a refused call changes nothing and returns no
 * prizes.
 */
#include "events/treasure/spin_free_treasure.hpp"

#include "city/tech/tech_data_manager.hpp"

namespace wk {

Refusal Check(const SpinFreeTreasure& /*action*/) {
    // Comes before the busy check, so that having no turn wins when both apply and the guide can
    // start.
    if (TechDataManager::Instance->data.freeTurnsToSpin < 1) return Refusal::locked;
    if (TreasurePrizes::IsWaiting()) return Refusal::busy;
    return {};
}

TreasureSpun Execute(const SpinFreeTreasure& action) {
    if (Check(action)) return {};
    TechDataManager::Instance->DecreaseSpinTurn(1);
    PlayerActions::Tell({PlayerActionKind::spinTreasure, 1});
    return DrawTreasurePrizes(PercentTypeSpinFree());
}

}  // namespace wk
