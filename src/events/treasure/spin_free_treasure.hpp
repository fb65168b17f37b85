// The player spends a free turn to spin the lucky treasure.
#pragma once

#include "events/treasure/treasure_prizes.hpp"

namespace wk {

struct SpinFreeTreasure {};

// Busy while prizes wait, locked without a free turn.
Refusal Check(const SpinFreeTreasure& action);
// Takes the turn, tells the spin, and draws and holds a prize for each spinner.
TreasureSpun Execute(const SpinFreeTreasure& action);

}  // namespace wk
