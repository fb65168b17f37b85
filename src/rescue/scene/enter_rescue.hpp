// The player starts a rescue from a rescue building of the world map, for energy.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct EnterRescue {
    static constexpr int kEnergy = 10;
    int order = 0;  // of the rescue building on the world map
};

// A shortage of energy.
Refusal Check(const EnterRescue& action);
// Pays the energy, remembers the building whose signal a win marks done, and tells what the player did.
void Execute(const EnterRescue& action);

}  // namespace wk
