// The player builds one of the city's special buildings on its site. All of them are free.
#pragma once

#include "city/data/building_data.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct BuildBuilding {
    BuildingType type = BuildingType::Barrack;
};

// Locked for the event tree, which comes with its event; maxed once it stands.
Refusal Check(const BuildBuilding& action);
// Records it as built, grants the experience and tells what the player did.
void Execute(const BuildBuilding& action);

}  // namespace wk
