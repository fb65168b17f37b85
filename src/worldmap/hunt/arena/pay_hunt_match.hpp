// The player pays the energy of a match chosen in the yard: the arena's at the agreement on a stake, the others' at
// the press. The camp's entry and the replays are paid elsewhere, or not at all.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

namespace wk {

struct PayHuntMatch {
    GameMode mode = GameMode::QuickMatch;
};

int Offer(const PayHuntMatch& action);
// A shortage of energy.
Refusal Check(const PayHuntMatch& action);
// Takes the energy without a word or a sound, and tells what the player did.
void Execute(const PayHuntMatch& action);

}  // namespace wk
