/*
 * Creates the barrack's screen and the recruitment, level and fusion panels under one blank
 * holder, then registers itself as the panel of the barrack building.
 */
#include "battle/barrack/panel_armies_upgrade_display.hpp"

#include "battle/barrack/barrack_upgrade_display.hpp"
#include "battle/fusion/heavy_tank_up_tier_control.hpp"
#include "battle/levels/heavy_tank_up_level_control.hpp"
#include "battle/recruitment/heavy_tank_recruitment_manager.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"

namespace wk {

void PanelArmiesUpgradeDisplay::OnBuild() {
    HoldChildrenIn(BuildBlank());
    AddPanel<BarrackUpgradeDisplay>("Barrack");
    AddPanel<HeavyTankRecruitmentManager>("Recruitment");
    AddPanel<HeavyTankUpLevelControl>("TankLevels");
    AddPanel<HeavyTankUpTierControl>("Fusion");
}

void PanelArmiesUpgradeDisplay::OnCreate() {
    building = ConstructionManager::GetBuilding(BuildingType::Barrack);
    // The building is used without a null check, so ConstructionManager must already know the
    // barrack here.
    building->twPanel = this;
}

}  // namespace wk
