#include "city/scene/main_menu_control.hpp"

#include "engine/assets/resources.hpp"
#include "foundation/app/game_controller.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {

Sprite MainMenuControl::TickBox(int order) {
    if (order == 0) return Resources::LoadSprite("Textures/UI/checkbox_normal");
    return Resources::LoadSprite(order == 1 ? "Textures/UI/checkbox_miss" : "Textures/UI/checkbox_selected");
}

std::vector<Sprite> MainMenuControl::PurpleFlicker() { return NoticeFrames::PurpleFlicker(); }

void MainMenuControl::OnBuild() {
    tabEffect = Resources::LoadSprites("Textures/Anim/tabEffect");
    upgradeEffect = NoticeFrames::UpgradeEffect();
    upgradeEffect2 = NoticeFrames::UpgradeEffect2();
}

void MainMenuControl::OnCreate() { ++GameController::timesAtMainMenuScene; }

void MainMenuControl::OnStart() {
    AfterTechsAndConstructorEffectSetup();
    SetUpAllBuilding();
    OnInitScene();
}

}  // namespace wk
