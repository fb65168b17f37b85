/*
 * Stages the cabin view as a chain of tasks over nodes that BuildView and BuildGun store in the
 * component's fields, so SetupHelicopter has to run before the others. Fire plays one burst and
 * waits for its muzzle flash, while each shot runs as a BulletIE task of its own and may still be
 * flying when Fire ends. Bullets circulate between a hidden pool and bulletControl.
 */
#include "story/props/helicopter_story.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/panel/back_key.hpp"

namespace wk {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kDoorOpen = 2000;
constexpr float kSlideSeconds = 1;
constexpr float kGunRiseSeconds = 0.5f;
constexpr float kSway = 12;
constexpr float kSwaySeconds = 1.3f;

constexpr int kAttackSpeed = 750;
constexpr std::array frameDamage{1, 3, 5, 7};
constexpr float kEffectFps = 24;
constexpr float kMechanismFps = 12;
constexpr tween::ShakeOptions kGunShake{20, 50, 180, true, false};
constexpr tween::ShakeOptions kCrosshairShake{50, 100, 180, true, false};

constexpr float kBulletSeconds = 0.5f;
constexpr float kSpread = 0.5f;  // in world units
constexpr Vec2 kTracerNear{20, 20};
constexpr Vec2 kTracerFar{10, 4};

const AnimationOptions kInGameTime{.isUsingUnscaleTime = false};

}  // namespace

void HelicopterStory::OnCreate() {
    BackKey::Add(this, BackKey::Rank::Panel, [this] { return static_cast<bool>(heliObj); });
}

void HelicopterStory::SetupHelicopter() {
    if (heliObj) heliObj->Destroy();
    // Ends the sway of an earlier view, as SwayIE has no end of its own. The new sway has to start
    // below this line, or it would be stopped too.
    StopAllTasks();
    BuildView();
    Start(SwayIE());
    DOTweenManager::TweenChangeAlpha(*bgCover, 1, 0, kFadeSeconds).OnComplete(this, [this] {
        bgCover->SetActive(false);
    });
}

Task HelicopterStory::SwayIE() {
    // The target flips between 12 and -12. BuildView lets the cabin overhang the screen by 20,
    // which leaves 8 units to spare at either end.
    for (float to = kSway;; to = -to)
        co_await DOTweenManager::TweenMoveAnchorTimeY(*cabin, to, kSwaySeconds).SetEase(Ease::InOutSine);
}

Task HelicopterStory::SetupGun() {
    co_await DOTweenManager::TweenMoveAnchorTimeX(*door, kDoorOpen, kSlideSeconds)
        .SetEase(Ease::InQuad)
        .SetRealTime(false);
    co_await DOTweenManager::TweenMoveAnchorTimeY(*gun, 0, kGunRiseSeconds).SetRealTime(false);
    crosshair->SetActive(true);
}

Task HelicopterStory::Fire() {
    const float attackTime = BattleDataManager::ConvertASToAT(kAttackSpeed);
    bulletEffect->SetActive(true);
    gunExplore->SetActive(true);
    PlaySound("battle_shot_gatling", {.ignoreIfPlaying = true});

    // The last burst's shakes may have a frame left to run.
    Tweens::Kill(*gunTrans);
    Tweens::Kill(*crosshair);
    // A killed shake may leave its node off centre, so both go back to rest; otherwise the offsets
    // could add up from burst to burst.
    gunTrans->placement.position = {};
    crosshair->placement.position = kAim;
    DOTweenManager::Shake(*gunTrans, attackTime, kGunShake);
    DOTweenManager::Shake(*crosshair, attackTime, kCrosshairShake);

    AnimationOptions flash = kInGameTime;
    flash.onRun = [this](int frame) {
        if (BattleDataManager::CheckFrameAttack(frame, frameDamage)) Start(BulletIE());
    };
    // The flash has to stay last, because the wait below looks at back(). The belt and the barrel
    // loop, so waiting for either would hold Fire for good; StopGunAnimations ends them.
    gunAnimations = {Master::PlayAnimationFPS(*bulletEffect, Frames("casings"), kEffectFps, false, *this, kInGameTime),
                     Master::PlayAnimationFPS(*gunMagazine, Frames("belt"), kMechanismFps, true, *this, kInGameTime),
                     Master::PlayAnimationFPS(*gunBarrel, Frames("barrel"), kMechanismFps, true, *this, kInGameTime),
                     Master::PlayAnimationTime(*gunExplore, Frames("flash"), attackTime, false, *this, flash)};
    co_await Until([this] { return !gunAnimations.back().IsRunning(); });
    StopGunAnimations();
}

void HelicopterStory::StopGunAnimations() {
    for (const TaskHandle& animation : gunAnimations) animation.Stop();
    gunExplore->SetActive(false);
    bulletEffect->SetActive(false);
}

Task HelicopterStory::BulletIE() {
    // A newly built bullet also starts under the pool. SetParent below takes it out, so a shot
    // fired during its flight cannot pick the same one.
    Node& bullet = listAvailableBulletTrans->ChildCount() > 0 ? listAvailableBulletTrans->Child(0) : BuildBullet();
    Node& tracer = bullet.Child(0);
    Node& explosion = bullet.Child(1);
    // A reused bullet comes back with its tracer hidden and its explosion shown.
    tracer.SetActive(true);
    explosion.SetActive(false);
    bullet.SetParent(*bulletControl);
    bullet.SetWorldPosition(bulletPos->WorldPosition());

    // The target is fixed at launch, from where the shaking crosshair stands then. With up to 0.5
    // on each axis, a shot lands at most about 0.7 units from it.
    const Vec2 miss{Random::Range(-kSpread, kSpread), Random::Range(-kSpread, kSpread)};
    DOTweenManager::TweenSizeDelta(tracer, kTracerNear, kTracerFar, kBulletSeconds);
    co_await DOTweenManager::TweenMoveTime(bullet, crosshair->WorldPosition() + miss, kBulletSeconds,
                                           tween::Space::World)
        .SetEase(Ease::OutCubic);

    tracer.SetActive(false);
    explosion.SetActive(true);
    const TaskHandle burst =
        Master::PlayAnimationFPS(*explosion.Get<Image>(), Frames("explosion"), kEffectFps, false, *this, kInGameTime);
    co_await Until([&burst] { return !burst.IsRunning(); });
    // The pool node is inactive, so the move alone hides the bullet.
    bullet.SetParent(*listAvailableBulletTrans);
}

Task HelicopterStory::SetOffGun() {
    crosshair->SetActive(false);
    co_await DOTweenManager::TweenMoveAnchorTimeY(*gun, kGunStowed, kSlideSeconds).SetRealTime(false);
    co_await DOTweenManager::TweenMoveAnchorTimeX(*door, 0, kSlideSeconds).SetRealTime(false);
}

Task HelicopterStory::SetOffHelicopter() {
    // The cabin opens out around the player, rather than vanishing in one frame.
    constexpr float kLeftBehind = 1.7f;
    crosshair->SetActive(false);
    DOTweenManager::TweenMoveAnchorTimeY(*gun, kGunStowed, kFadeSeconds).SetEase(Ease::InQuad);
    co_await DOTweenManager::TweenScale(*cabin, kLeftBehind, kFadeSeconds).SetEase(Ease::InQuad);
    // The sway and any bullets in flight work on nodes below heliObj, so they stop before it is
    // destroyed.
    StopAllTasks();
    heliObj->Destroy();
}

}  // namespace wk
