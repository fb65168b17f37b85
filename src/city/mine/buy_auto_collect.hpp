// The player buys a spell of auto-collect, in which every factory's product goes straight to the purse.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct BuyAutoCollect {};

Currency Offer(const BuyAutoCollect& action);
// Busy while a spell runs, or a shortage of diamonds.
Refusal Check(const BuyAutoCollect& action);
// Pays, starts the spell and tells what the player did. The card that comes with it is the screen's to reveal.
void Execute(const BuyAutoCollect& action);

}  // namespace wk
