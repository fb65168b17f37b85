/*
 * Adds touch control and map bounds to the base camera, and shows the offline reward after the
 * scene is set up.
 */
#include "city/camera/camera_main_menu.hpp"

#include "city/offline/normal_reward_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/util/master.hpp"
#include "missions/progress/mission_data_manager.hpp"

namespace wk {
namespace {

constexpr float kOfflineRewardDelay = 1;
constexpr int kLastOpeningChapter = 4;

}  // namespace

void CameraMainMenu::OnBuild() {
    CameraController::OnBuild();
    // Must be added here, since the base OnCreate looks it up.
    node().Add<TouchCamera>();
}

void CameraMainMenu::OnCreate() {
    CameraController::OnCreate();
    MainMenuControl::OnInitScene.Add(this, [this] { FocusCameraMainScene(); });
    // Needs mobileTouch, so it follows the base OnCreate.
    SetBoundaryCamSize(normalSize);
}

void CameraMainMenu::SetBoundaryCamSize(const MapSizeCam& size) {
    mobileTouch->bounds = Rect{size.minPos, size.maxPos};
    ResetMap();
}

void CameraMainMenu::FocusCameraMainScene() {
    if (GameController::timesAtMainMenuScene != 1) return;
    // Chapter 4 still returns here; chapter 5 is the first to go on.
    if (MissionDataManager::Instance->mainData.currentMainMissionChapter <= kLastOpeningChapter) return;
    SetCamPosition({}, true);
    Start(Master::WaitAndDoIE(kOfflineRewardDelay, [] { NormalRewardControl::Instance->ShowOfflineReward(); }));
}

}  // namespace wk
