/*
 * Defines the singleton's methods with empty bodies, except that RandomCompetitor shows no draw
 * and runs onDone before it returns.
 */
#include "worldmap/hunt/arena/zombie_hunt_quick_match_control.hpp"

namespace wk {

void ZombieHuntQuickMatchControl::OnCreate() {}
void ZombieHuntQuickMatchControl::OnStart() {}
void ZombieHuntQuickMatchControl::OnClickQuickMatchBtn() {}
void ZombieHuntQuickMatchControl::OnClickPracticeMatchBtn() {}
void ZombieHuntQuickMatchControl::EndGame(bool) {}
void ZombieHuntQuickMatchControl::OnClickOtherModesBtn() {}
void ZombieHuntQuickMatchControl::RandomCompetitor(Action onDone) { Call(onDone); }

}  // namespace wk
