/*
 * Creates the arena's nodes in the hunt canvas, each as a named child of the panel passed in, and
 * returns the component on the new node.
 */
#include "worldmap/hunt/arena/zombie_hunt_arena_views.hpp"

#include "engine/core/node.hpp"

namespace wk {

void ZombieHuntModeButtons::OnBuild() {}
void ZombieHuntModeButtons::SetInteractable(bool) const {}
void ZombieHuntModeButtons::ShowBetArenaTime(bool, int) const {}
void BetOption::AssignObject(Node&) {}
void BetOption::ViewBtn(BetOptionStatus) const {}
void BetOption::ViewDefault(std::span<const Currency>) const {}
void BetOption::ViewCompetitorNotEnoughAsset() const {}
void ZombieHuntBetPanel::OnBuild() {}
void ZombieHuntBetPanel::StartBet(std::span<const std::array<Currency, 3>>, int) {}

// The chain ends in Add, so the caller gets the view itself rather than its node.
ZombieHuntBetPanel& BuildBetPanel(Node& panels) { return panels.AddChild("betPanel").Add<ZombieHuntBetPanel>(); }
ZombieHuntModeButtons& BuildModeButtons(Node& startPanel, const Placement&) {
    return startPanel.AddChild("modes").Add<ZombieHuntModeButtons>();
}
KitButton& BuildOtherModesButton(Node& endPanel, const Placement& placement) {
    return kit::BareButton(endPanel, "endModesBtn", placement);
}

}  // namespace wk
