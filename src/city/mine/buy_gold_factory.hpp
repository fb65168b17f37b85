// The player buys the next site of the gold mine, for gold or for diamonds, and a factory starts working there.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

class FactoryEngine;

struct BuyGoldFactory {
    int slot = 0;  // only the next one is for sale
    CurrencyType currency = CurrencyType::gold;
};

// The slot's price in gold or in diamonds.
Currency Offer(const BuyGoldFactory& action);
// The player level at which the slot opens.
int UnlockLevel(const BuyGoldFactory& action);
// Locked when the slot is not the next one or the player's level is below its own, or a shortage.
Refusal Check(const BuyGoldFactory& action);
// Pays, runs the new factory, grants the experience and tells what the player did. The new engine, or none when
// refused.
FactoryEngine* Execute(const BuyGoldFactory& action);

}  // namespace wk
