/*
 * Builds the hub's panel with the upgrade display in it and lays a labelled banner button at its
 * foot; a click on that button opens the panel of the honour control.
 */
#include "city/mine/panel_upgrade_control.hpp"

#include "city/buildings/honorable_tw_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"

namespace wk {

void PanelUpgradeControl::OnBuild() {
    HoldChildrenIn(BuildBlank());
    AddPanel<GoldMineUpgradeDisplay>("GoldMineUpgrade");
    bannerBtn = kit::IconButton(*panel, "bannerBtn", at::Bottom(0, 90, 900, 130), "Mine/banner");
    kit::Words(bannerBtn->node(), "label", at::Fill(130, 8, 40, 20), kit::Outlined(48),
               {"gold mine upgrade", "honour banner"});
}

void PanelUpgradeControl::OnCreate() {
    bannerBtn->onClick.Add(this, [] { HonorableTwControl::Instance->OpenPanel(true); });
}

}  // namespace wk
