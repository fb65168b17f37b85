// The player spends five free turns on five cards at once, without the spinners.
#pragma once

#include "events/treasure/treasure_prizes.hpp"

namespace wk {

struct QuickSpinTreasure {};

// Locked below five free turns. A spin that waits for its claim is no obstacle: the spinners play no part.
Refusal Check(const QuickSpinTreasure& action);
// Takes the turns, hands five free-spin cards to the reveal, which grants them, and tells each card and the spins.
std::vector<CardPtr> Execute(const QuickSpinTreasure& action);

}  // namespace wk
