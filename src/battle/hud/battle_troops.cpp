/*
 * Assembles the player's side under the scene root, one node to each manager. The soldier and tank
 * managers are children of the troops node, while the display, the spawn manager and the gun are
 * its siblings.
 */
#include "battle/hud/battle_troops.hpp"

#include "battle/deploy/spawn_soldier_manager.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/soldiers/armies_battle_field_control.hpp"
#include "battle/soldiers/army_objects.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"
#include "battle/weapons/gun_defense_control.hpp"
#include "engine/core/node.hpp"

namespace wk {

void AddBattleTroops(Node& sceneRoot) {
    Node& troops = sceneRoot.AddChild("ArmiesBattleFieldManager");
    // Moves only what hangs below this node; the three siblings keep the scene root's own origin.
    troops.SetLocalPosition(kTroopsOrigin);
    troops.Add<ArmiesBattleFieldManager>();
    troops.AddChild("SoldierBattleFieldManager").Add<SoldierBattleFieldManager>();
    troops.AddChild("HeavyTankBattleFieldManager").Add<HeavyTankBattleFieldManager>();
    sceneRoot.AddChild("BattleFieldUIManager").Add<BattleFieldUIManager>();
    sceneRoot.AddChild("SpawnSoldierManager").Add<SpawnSoldierManager>();
    sceneRoot.AddChild("GunDefenseControl").Add<GunDefenseControl>();
}

}  // namespace wk
