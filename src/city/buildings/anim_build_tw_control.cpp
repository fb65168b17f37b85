/*
 * Plays out a site's life after its tap: the strokes run one after another in a coroutine, the
 * site's picture gives way to whatever the caller reveals, and the site returns itself to the
 * pool.
 */
#include "city/buildings/anim_build_tw_control.hpp"

#include "city/buildings/build_construction_control.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kZoomSpeed = 40;
constexpr float kHammerFps = 36;
constexpr float kDustSettles = 1.5f;

}  // namespace

void AnimBuildTwControl::SetOnClick(const Object* owner, const Action& onClick) {
    buildSpriteRend->OnClick.Set(owner, onClick);
    noticeIconBtn->onClick.Set(owner, onClick);
}

void AnimBuildTwControl::AnimBuild(int time, Action onBuildSpriteDisappear, Action onDone) {
    buildSpriteRend->interactable = false;
    hammer->SetActive(true);
    noticeIconBtn->SetActive(false);
    if (const Ref<CameraController> camera = CameraController::Instance)
        CameraController::ZoomCameraSize(ToFloat(camera->camZoomMax), kZoomSpeed);
    Start(AnimHammer(time, std::move(onBuildSpriteDisappear), std::move(onDone)));
}

Task AnimBuildTwControl::AnimHammer(int time, Action onBuildSpriteDisappear, Action onDone) {
    for (int count = 0; count < time; ++count) co_await DoHammer();
    PlaySound("city_complete");

    hammer->SetActive(false);
    buildSpriteRend->SetActive(false);
    Call(onBuildSpriteDisappear);
    for (ParticleSystem* particles : particleBuild->GetAllInChildren<ParticleSystem>()) particles->Play();
    // The site has to stay on its plot while the particles fade, because the pool keeps its sites
    // under an inactive node.
    co_await RealSeconds(kDustSettles);

    noticeIcon->StopAnimNoticeIcon();
    // The site is already free for another plot when onDone runs, so that action must not rely on
    // it.
    BuildConstructionControl::Instance->TakeBack(*this);
    Call(onDone);
}

Task AnimBuildTwControl::DoHammer() {
    PlaySound("build_confirm");
    Master::PlayAnimationFPS(*hammer, listSpriteHammer, kHammerFps, false, *this);
    // The wait matches the length of the animation: 18 frames at 36 a second hold the next stroke
    // back for 0.5 seconds.
    co_await RealSeconds(ToFloat(listSpriteHammer.size()) / kHammerFps);
}

}  // namespace wk
