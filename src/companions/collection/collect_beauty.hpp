// The player takes a companion whom the list offers free, since her level has been reached.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct CollectBeauty {
    int id = 0;
};

// Locked when she is not to be had: below her level, or owned already.
Refusal Check(const CollectBeauty& action);
// Gives her, as her card would, and tells what the player did.
void Execute(const CollectBeauty& action);

}  // namespace wk
