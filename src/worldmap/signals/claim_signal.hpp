// The player claims a done radar signal, or buys the radar's turns back.
#pragma once

#include "battle/army/battle_data_manager.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct ClaimSignal {
    BattleDataManager::Signal signal;
};
struct BuySignalTurns {};

// Maxed when the signal has left the radar (claimed, or replaced at midnight), locked while its task is unwon.
Refusal Check(const ClaimSignal& action);
// Grants the reward with its rarity's bonus, as the radar's board shows it, and takes the signal off: a turn is spent.
void Execute(const ClaimSignal& action);

// In diamonds, for all the turns.
Currency Offer(const BuySignalTurns& action);
// Maxed while every turn is there; otherwise only a shortage.
Refusal Check(const BuySignalTurns& action);
void Execute(const BuySignalTurns& action);

}  // namespace wk
