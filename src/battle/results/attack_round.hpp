// The player spends energy on a round of zombies and goes into battle: from a spot on the world map, a retry, or the
// next level after a victory.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "foundation/number/number.hpp"

namespace wk {

struct AttackRound {
    static constexpr int kKeepSpot = -2;
    static constexpr int kNoSpot = -1;  // points at no radar signal

    int zombieLevel = 0;
    int levelOfDifficult = 0;  // normal, hard, hell
    // The round whose energy is charged: the next level costs what the finished one did.
    int priceLevel = -1;        // -1: the round attacked
    int spotOrder = kKeepSpot;  // the world map's spot, which a won radar signal points at
};

// The energy it takes: the priced round's energy times the difficulty's factor.
Number Offer(const AttackRound& action);
// Locked when the round has no row or lies beyond the frontier; a shortage of energy.
Refusal Check(const AttackRound& action);
// Spends the energy, makes the round and difficulty the next battle's, and tells what the player did. The caller
// loads the battle.
void Execute(const AttackRound& action);

}  // namespace wk
