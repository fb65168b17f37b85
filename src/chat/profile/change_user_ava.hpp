// The player shows another avatar: in the profile, the city's header and the messages sent from now on.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct ChangeUserAva {
    int avaId = 0;
};

// Locked for an avatar that the game does not have.
Refusal Check(const ChangeUserAva& action);
bool Execute(const ChangeUserAva& action);

}  // namespace wk
