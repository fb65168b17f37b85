/*
 * Loads the frame sets that the city's screens share, then raises the start-up events. The first
 * two events go out from OnStart, one straight after the other. The third follows at once or
 * through a callback, depending on a tutorial check. The events are static, so a listener needs no
 * instance to subscribe.
 */
#include "city/scene/main_menu_control.hpp"

#include "city/data/resources_data.hpp"
#include "city/scene/scenery.hpp"
#include "engine/assets/resources.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/culture_setting.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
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
    leftToRightSolider = scenery::Frames("sentry/right");
    rightToLeftSolider = scenery::Frames("sentry/left");
    zombieDead = scenery::Frames("zombie_dead");
    // Index(type) picks the slot, so the array's five places have to cover every ResourceType.
    for (const ResourceType type : kEnumValues<ResourceType>) {
        listResourceIcon[Index(type)] = {LoadSource::ResourceIcon(type),
                                         LoadSource::LoadSprite("Resource/" + std::string(EnumName(type)) + "_heap")};
    }
    // The id is part of the path: id 0 loads "citizen0/walkDown" and "citizen0/walkUp".
    for (std::size_t id = 0; id < peopleSprites.size(); ++id) {
        const std::string look = "citizen" + std::to_string(id);
        peopleSprites[id] = {scenery::Frames(look + "/walkDown"), scenery::Frames(look + "/walkUp")};
    }
}

void MainMenuControl::OnCreate() { ++GameController::timesAtMainMenuScene; }

void MainMenuControl::OnStart() {
    AfterTechsAndConstructorEffectSetup();
    SetUpAllBuilding();
    // If the check fails, the last event is left to SetupChangeLanguage's callback, so nothing
    // placed after this branch may assume that OnInitScene has been raised.
    if (TutorialDataManager::Instance->CheckTut(CultureSetting::kChosenFlag))
        OnInitScene();
    else
        CultureSetting::SetupChangeLanguage([] { OnInitScene(); });
}

}  // namespace wk
