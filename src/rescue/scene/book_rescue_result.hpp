// What a finished rescue map changes in the records: a win or a skip moves on to the next map, a loss keeps it.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct BookRescueResult {
    enum Kind { won, lost, skipped };
    Kind kind = lost;
    int map = 0;  // the index
};

// A win passes the map, marks the chosen building's signal done and fills the reward tracks; a skip passes it and
// pays nothing; a loss keeps it for the next entry. Each tells what the player did.
void Execute(const BookRescueResult& result);

}  // namespace wk
