// The player takes a won rescue map's rewards with the result's OK.
#pragma once

#include <vector>

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimRescueRewards {
    int map = 0;  // the index of the map won
};

// Busy once this map's rewards are taken, or when no map was won.
Refusal Check(const ClaimRescueRewards& action);
// Grants every card of the map's rewards now, so nothing is lost with the scene; the shows fly what was credited.
std::vector<CardShow> Execute(const ClaimRescueRewards& action);
// A won map may be claimed once; the controller calls it as it books a win.
void NewRescueWin();

}  // namespace wk
