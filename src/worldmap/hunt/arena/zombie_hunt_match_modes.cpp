#include "worldmap/hunt/arena/zombie_hunt_match_modes.hpp"

namespace wk {

void ZombieHuntMatchModes::OnCreate() {}
void ZombieHuntMatchModes::OnStart() {}
void ZombieHuntMatchModes::OnClickQuickMatchBtn() {}
void ZombieHuntMatchModes::OnClickPracticeMatchBtn() {}
void ZombieHuntMatchModes::OnClickOtherModesBtn() {}

}  // namespace wk
