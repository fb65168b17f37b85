#include "worldmap/hunt/competitor/zombie_hunt_competitor_control.hpp"

namespace wk {

void ZombieHuntCompetitorControl::OnBuild() {}
void ZombieHuntCompetitorControl::OnCreate() {}
void ZombieHuntCompetitorControl::OnInitGame() {}
void ZombieHuntCompetitorControl::OnStartGame() {}
void ZombieHuntCompetitorControl::OnEndGame(bool) {}
void ZombieHuntCompetitorControl::Bet() {}
void ZombieHuntCompetitorControl::OnUserChooseRewardBet(int) {}
void ZombieHuntCompetitorControl::PressReadyBtn(int) {}
void ZombieHuntCompetitorControl::Shoot() {}
void ZombieHuntCompetitorControl::FireBullet(Vec2, Action) {}

}  // namespace wk
