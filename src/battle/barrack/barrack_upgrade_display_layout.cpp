/*
 * Lays out the barrack screen as a two-tab bar with two children that both fill the same body, one
 * for soldiers and one for heavy tanks, and keeps references to all three.
 */
#include "battle/barrack/barrack_upgrade_display.hpp"
#include "battle/barrack/heavy_tanks_list_display.hpp"
#include "battle/barrack/soldiers_upgrade_display.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void BarrackUpgradeDisplay::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"barrack", "title"}, .header = TabBar::kHeight + 16});
    armiesTabBtn = kit::Tabs(frame.body, "armiesTabBtn", {{"barrack", "soldiers tab"}, {"barrack", "tanks tab"}});
    soldierManager = frame.body.AddChild("soldierManager", at::Fill()).Add<SoldiersUpgradeDisplay>();
    heavyTankManager = frame.body.AddChild("heavyTankManager", at::Fill()).Add<HeavyTanksListDisplay>();
}

}  // namespace wk
