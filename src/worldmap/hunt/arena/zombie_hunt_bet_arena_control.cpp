#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"

namespace wk {

ZombieHuntBetArenaControl::Opening ZombieHuntBetArenaControl::OpeningAt(DateTime) { return {}; }
void ZombieHuntBetArenaControl::OnBuild() {}
void ZombieHuntBetArenaControl::OnCreate() {}
void ZombieHuntBetArenaControl::SetBetArenaText(bool, int, Action) {}
void ZombieHuntBetArenaControl::OnStart() {}
void ZombieHuntBetArenaControl::InitTime() {}
void ZombieHuntBetArenaControl::OnClickAvailableArenaBtn() {}
void ZombieHuntBetArenaControl::CalculateValues() {}
void ZombieHuntBetArenaControl::OnClickBetBtn(int) {}
void ZombieHuntBetArenaControl::PressReadyBtn(int) {}
void ZombieHuntBetArenaControl::PressCancelBtn() {}
void ZombieHuntBetArenaControl::ChooseRewardDone(int) {}
std::array<Currency, 3> ZombieHuntBetArenaControl::RewardAfterBuff() const { return rewardValues[0]; }
void ZombieHuntBetArenaControl::EndGame(bool) {}

}  // namespace wk
