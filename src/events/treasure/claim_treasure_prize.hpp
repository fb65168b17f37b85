// The player takes the prize of one spinner; the others are gone.
#pragma once

#include "events/treasure/treasure_prizes.hpp"

namespace wk {

struct ClaimTreasurePrize {
    int spinner = 0;
};

// Locked unless that spinner shows a prize.
Refusal Check(const ClaimTreasurePrize& action);
// Hands the card to the reveal, which grants it, and clears every spinner's prize. The spin counted them already.
CardPtr Execute(const ClaimTreasurePrize& action);

}  // namespace wk
