/*
 * Animates a scenery zombie as a chain of callbacks. A wall breaker replays short runs picked at
 * random, while a walker alternates between a stroll and a spell of idling. Both go through Play,
 * which holds one animation at a time for the main renderer. PlayAnimDead breaks the chain and
 * adds a second animation on the child renderer.
 */
#include "city/ambience/zombie_env.hpp"

#include "city/ambience/order_in_layer_follower.hpp"
#include "city/scene/main_menu_control.hpp"
#include "city/scene/scenery.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kFps = 6;
constexpr float kWalkFps = 4;
constexpr float kSpeed = 0.05f;
constexpr float kRange = 1;
constexpr int kFewestIdleRuns = 5;
constexpr int kMostIdleRuns = 8;
constexpr float kFadeSeconds = 0.5f;
constexpr int kBehindEverything = -1;

}  // namespace

void ZombieEnv::OnBuild() {
    spriteRe = node().Add<SpriteRenderer>();
    deadSpriteRe = node().AddChild("deadSpriteRe").Add<SpriteRenderer>();
    deadSpriteRe->node().Add<OrderInLayerFollower>(*spriteRe, 0);
}

void ZombieEnv::OnCreate() {
    orderZombie = Random::Range(0, ZombieEnvManager::kLooks);
    deadSpriteRe->SetActive(false);
    scenery::OrderByPosition(*spriteRe);
    // One that attacks downwards stands on the far side of its wall.
    if (isBreakWall && !IsUpward(dirAttack)) spriteRe->sorting.order = kBehindEverything;
}

void ZombieEnv::SetupNormal() {
    if (!isBreakWall) return SetupWalk();
    // The frames are drawn facing left, so a zombie attacking to the right is mirrored.
    spriteRe->flipX = IsRightward(dirAttack);
    PlayAnimBreakWall();
}

void ZombieEnv::SetupWalk() {
    // The spot is remembered once. Each stroll aims within 1 unit of it on either axis rather than
    // of the last stop, so the zombie cannot wander off.
    startPos = node().LocalPosition();
    scenery::OrderByPosition(*spriteRe);
    PlayAnimWalk();
}

void ZombieEnv::ShowZombieFromFog() { DOTweenManager::TweenChangeAlpha(*spriteRe, 0, 1, kFadeSeconds); }

const EnvironmentZombieSprite::StateSprite& ZombieEnv::Frames(bool isUpward) const {
    return ZombieEnvManager::Instance->envirZombieSprite[orderZombie].listSprite[isUpward ? 0 : 1];
}

void ZombieEnv::Play(const std::vector<Sprite>& frames, float fps, bool isLoop, Action onComplete) {
    // The old animation has to go first, or two would set the same sprite and the old callback
    // could still move the chain on.
    anim.Stop();
    anim = Master::PlayAnimationFPS(*spriteRe, playedFrames.Share(frames), fps, isLoop, *this,
                                    {.onComplete = std::move(onComplete)});
}

void ZombieEnv::PlayAnimBreakWall() {
    const auto& frames = Frames(IsUpward(dirAttack));
    // Each run plays once and its end draws again, so hammering and idling mix at even odds. At 6
    // frames a second, a run of 9 frames lasts 1.5 seconds.
    Play(Random::Range(0, 2) == 0 ? frames.breakWall : frames.idle, kFps, false, [this] { PlayAnimBreakWall(); });
}

void ZombieEnv::PlayAnimWalk() {
    const Vec2 target = startPos + Vec2{Random::Range(-kRange, kRange), Random::Range(-kRange, kRange)};
    const Vec2 way = target - node().LocalPosition();
    const bool isUpward = way.y > 0;
    spriteRe->flipX = way.x >= 0;
    Play(Frames(isUpward).walk, kWalkFps, true);
    Tweens::Kill(node());
    DOTweenManager::TweenMoveVelocity(node(), target, kSpeed).SetEase(Ease::Linear).OnComplete(this, [this, isUpward] {
        PlayAnimIdle(isUpward);
    });
}

void ZombieEnv::PlayAnimIdle(bool isUpward) {
    // The code counts on a looped animation reporting the end of every run. The counter lives
    // inside the callback and starts at 5 to 8, which at 1.5 seconds a run means 7.5 to 12 seconds
    // of idling.
    Play(Frames(isUpward).idle, kFps, true, [this, runs = Random::Range(kFewestIdleRuns, kMostIdleRuns + 1)]() mutable {
        if (--runs == 0) PlayAnimWalk();
    });
}

void ZombieEnv::PlayAnimDead() {
    // If the stroll ran on, its arrival would put the idle frames in place of the death.
    Tweens::Kill(node());
    // The inner function keeps its own reference to the renderer, since it runs after PlayAnimDead
    // has returned.
    const auto fadeOut = [](Ref<SpriteRenderer> renderer) {
        return [renderer] { DOTweenManager::TweenChangeAlpha(*renderer, 0, kFadeSeconds); };
    };
    Play(Frames(spriteRe->flipX).dead, kFps, false, fadeOut(spriteRe));
    deadSpriteRe->SetActive(true);
    // Played directly rather than through Play, which would stop the death animation just started
    // on the main renderer.
    Master::PlayAnimationFPS(*deadSpriteRe, MainMenuControl::Instance->zombieDead, kFps, false, *this,
                             {.onComplete = fadeOut(deadSpriteRe)});
}

}  // namespace wk
