// Tells the player why an action did not run: the shortage notice, or just the sound of a refused purchase when the
// screen already shows that something is locked or maxed.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

void ShowRefusal(const Refusal& refusal);

}  // namespace wk
