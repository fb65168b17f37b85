/*
 * Flies the camera from the map's origin to a named spot and keeps a helicopter sprite on it all
 * the way, so the sprite's path is the camera's. SetupAndRunHeli starts everything, and the
 * camera's arrival stops it, hides it and hands control back through onDone.
 */
#include "story/props/mini_heli_control.hpp"

#include "city/camera/camera_controller.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/basics.hpp"

namespace wk {
namespace {

constexpr float kSpeed = 6;
constexpr float kRotorFps = 12;
constexpr float kFarAlpha = 0.5f;
constexpr float kFadeSeconds = 3;

}  // namespace

void MiniHeliControl::OnBuild() {
    heliTrans = node().AddChild("heliTrans").Add<SpriteRenderer>(Sprite{}, OnLayer(Layer::WorldOverlay, 200));
    blockCanvas = kit::ScreenCanvas(node(), "blockCanvas", Layer::Blockers);
    blockCanvas->Add<Graphic>().raycastTarget = true;
    Show(false);
}

void MiniHeliControl::Show(bool isShown) {
    heliTrans->SetActive(isShown);
    blockCanvas->SetActive(isShown);
}

void MiniHeliControl::SetupAndRunHeli(Action onDone) {
    Show(true);
    PlaySound("08_Airplane");
    Master::PlayAnimationFPS(*heliTrans, scenery::Frames("heli_scout"), kRotorFps, true, *this);
    DOTweenManager::TweenChangeAlpha(*heliTrans, 1, kFarAlpha, kFadeSeconds);
    const auto arrive = [this, onDone = std::move(onDone)] {
        // Ends the looping rotor. The caller's action comes last, when the touch blocker is
        // already hidden, as it may load another scene.
        StopAllTasks();
        Show(false);
        Call(onDone);
    };
    CameraController::SetCamPosition({}, true);
    // WhileAlive drops the arrival if this component goes before the camera gets there.
    CameraController::MoveCam(CityMap::Spot("miniHeliDestination"), kSpeed, false, WhileAlive(this, arrive));
}

void MiniHeliControl::OnLateUpdate() {
    if (heliTrans->IsActive()) heliTrans->node().SetWorldPosition(CameraController::Instance->node().WorldPosition());
}

}  // namespace wk
