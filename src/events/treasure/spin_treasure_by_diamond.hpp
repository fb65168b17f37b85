// The player pays diamonds to spin the lucky treasure.
#pragma once

#include "events/treasure/treasure_prizes.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

struct SpinTreasureByDiamond {};

Currency Offer(const SpinTreasureByDiamond& action);
// Busy while prizes wait, or a shortage of diamonds.
Refusal Check(const SpinTreasureByDiamond& action);
// Pays, tells the spin, and draws and holds a prize for each spinner. No free turn is used.
TreasureSpun Execute(const SpinTreasureByDiamond& action);

}  // namespace wk
