// The player goes into a hunt at a camp of the world map: it costs energy once, and a replay in the yard is free.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct EnterHunt {
    static constexpr int kEnergy = 10;
    int order = 0;  // the hunt camp's
};

// A shortage of energy.
Refusal Check(const EnterHunt& action);
// Takes the energy, notes the camp whose signal a win completes, and tells what the player did.
void Execute(const EnterHunt& action);

}  // namespace wk
