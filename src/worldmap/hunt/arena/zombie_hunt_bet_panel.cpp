#include "worldmap/hunt/arena/zombie_hunt_bet_panel.hpp"

namespace wk {

void BetOption::AssignObject(Node&) {}
void BetOption::ViewBtn(BetOptionStatus) const {}
void BetOption::ViewDefault(std::span<const Currency>) const {}
void BetOption::ViewCompetitorNotEnoughAsset() const {}
void ZombieHuntBetPanel::OnBuild() {}
void ZombieHuntBetPanel::StartBet(std::span<const std::array<Currency, 3>>, int) {}

}  // namespace wk
