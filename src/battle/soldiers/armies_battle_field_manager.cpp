/*
 * Makes the two nodes that units and bullets are parented to, and loads the battle's shared effect
 * frames into the scene's banks, with the number in each file name equal to the bank's index.
 */
#include <string>

#include "battle/field/battle_field_control.hpp"
#include "battle/soldiers/armies_battle_field_control.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/node.hpp"

namespace wk {

void ArmiesBattleFieldManager::OnBuild() {
    listAvailableArmiesTrans = &node().AddChild("listAvailableArmiesTrans");
    listAvailableArmiesTrans->SetActive(false);
    bulletTrans = &node().AddChild("bulletTrans");
}

void ArmiesBattleFieldManager::LoadSprites() {
    // The battle field must already exist, since the banks are its fields.
    BattleFieldControl& scene = *BattleFieldControl::Instance;
    scene.summon = Resources::LoadSprites("Textures/Battle/summon");
    for (int i = 0; i < BattleFieldControl::kBulletKinds; ++i)
        scene.bulletSprite[static_cast<std::size_t>(i)] =
            Resources::LoadSprites("Textures/Battle/bullet" + std::to_string(i));
    for (int i = 0; i < BattleFieldControl::kExplosionKinds; ++i)
        scene.explosionSprite[static_cast<std::size_t>(i)] =
            Resources::LoadSprites("Textures/Battle/explosion" + std::to_string(i));
}

}  // namespace wk
