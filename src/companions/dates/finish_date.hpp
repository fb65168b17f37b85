// The love bar of a date has filled: the companion gains her intimacy.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct FinishDate {
    int id = 0;
};

// Locked when she is not owned.
Refusal Check(const FinishDate& action);
void Execute(const FinishDate& action);

}  // namespace wk
