// The player raises a factory whose four levels are all at their highest to the next tier, where it starts afresh.
#pragma once

#include <array>

#include "foundation/actions/player_action.hpp"

namespace wk {

struct RaiseFactoryTier {
    int slot = 0;
};

// The gold, potions and diamonds of the factory's tier, paid all together.
std::array<Currency, 3> Offer(const RaiseFactoryTier& action);
// Locked when the slot is not owned or a level is below its highest, maxed at the top tier, or the first shortage.
Refusal Check(const RaiseFactoryTier& action);
// Pays, empties the container into the purse, raises the tier and tells what the player did.
void Execute(const RaiseFactoryTier& action);

}  // namespace wk
