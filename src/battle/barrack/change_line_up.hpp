// The player puts an owned heavy tank into the battle line-up, or takes it out.
#pragma once

#include "battle/data/battle_data.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct ChangeLineUp {
    TankOrder order{};
};

// Locked for a tank that is not owned; maxed when it would be one more than the line-up's slots.
Refusal Check(const ChangeLineUp& action);
// True when the tank has joined, false when it has left.
bool Execute(const ChangeLineUp& action);

}  // namespace wk
