/*
 * Runs one zombie as a loop of action, end callback and next action. DoActions stops what is
 * playing, picks the next state and facing, shows the matching renderer and starts an animation or
 * walk whose end calls DoActions again. Trigger contacts cut in from outside: a wall forces the
 * Break state, and hits lower the hit points until the Die state ends the loop. InitZombie has to
 * run for each new life, since death and clearing both leave the state at Die, which hits, wall
 * contacts and draw-order updates ignore.
 */
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"

#include <algorithm>

#include "city/ambience/zombie_env_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/physics/colli_control.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"
#include "worldmap/hunt/flow/zombie_hunt_quick_match_control.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"
#include "worldmap/hunt/gun/gun_hunt_zombie_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_general.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {
namespace {

using State = HuntedZombieControl::State;

constexpr std::array<std::string_view, 4> kZombieSounds{"click_zombie_02", "click_zombie_03",
                                                        "battle_EnemyDeath_Germes_07", "sfx_zombieboom"};
// The zones, in world units from the feet: a head small enough to be a feat, a body that takes the rest.
constexpr Vec2 kHeadAt{0.04f, 1.02f};
constexpr float kHeadRadius = 0.16f;
constexpr Vec2 kBodyAt{0, 0.535f};
constexpr Vec2 kBodySize{0.46f, 0.77f};
constexpr Vec2 kOverlayAt{0, 1.3f};

// Turns both axes round, so a zombie that met a wall walks back the way it came.
Direction Opposite(Direction way) {
    switch (way) {
        case Direction::RightTop: return Direction::LeftBot;
        case Direction::LeftBot: return Direction::RightTop;
        case Direction::RightBot: return Direction::LeftTop;
        case Direction::LeftTop: return Direction::RightBot;
    }
    return way;
}

void PlayHit() { PlaySound(kZombieSounds[static_cast<std::size_t>(Random::Range(0, std::ssize(kZombieSounds)))]); }

}  // namespace

// Relies on both zones being direct children of the zombie's node, as OnBuild makes them; a zone
// nested deeper would not be found. Gives null for a collider without a parent.
HuntedZombieControl* HuntedZombieControl::Of(const Collider& zone) {
    Node* parent = zone.node().Parent();
    return parent ? parent->Get<HuntedZombieControl>() : nullptr;
}

void HuntedZombieControl::OnBuild() {
    // Index 0 is the upward picture and 1 the downward one, the same numbering as upOrDown. Both
    // start hidden until SetupDirection shows one.
    for (std::size_t i = 0; i < bodySpriteRend.size(); ++i) {
        bodySpriteRend[i] = node().AddChild(i == 0 ? "bodyUp" : "bodyDown").Add<SpriteRenderer>();
        bodySpriteRend[i]->sorting = OnLayer(Layer::World);
        bodySpriteRend[i]->SetActive(false);
    }
    Node& headZone = node().AddChild("head", at::Centre(kHeadAt.x, kHeadAt.y));
    head = headZone.Add<CircleCollider>(kHeadRadius);
    Node& bodyZone = node().AddChild("body", at::Centre(kBodyAt.x, kBodyAt.y));
    body = bodyZone.Add<BoxCollider>(kBodySize);
    for (Collider* zone : {head.Get(), body.Get()}) {
        zone->isTrigger = true;
        zone->layer = kZoneLayer;
        zone->meetsLayers = Collider::LayerBit(kShotLayer);
    }
    head->tag = kHeadTag;
    body->tag = kBodyTag;
    // Added after the loop, whose plain assignment would wipe it. The head gets no wall bit, so
    // only the body's contact starts a Break.
    body->meetsLayers |= Collider::LayerBit(kWallLayer);
    bodyZone.Add<ColliControl>().onTriggerEnter = [this](Collider& other) { OnBodyTouch(other); };
    general = node().AddChild("general", at::Centre(kOverlayAt.x, kOverlayAt.y)).Add<HuntedZombieGeneral>();
}

void HuntedZombieControl::OnCreate() {
    ZombieHuntWorldSpace::OnClearCurrentZombies.Add(this, [this] { OnClearZombie(); });
    // A practice match stops the yard at once, not after each zombie's current walk.
    ZombieHuntQuickMatchControl::OnStartPracticeMatch.Add(this, [this] {
        // Pooled zombies must not start moving, and a dying one would play its death again from
        // the first frame.
        if (node().IsActiveInHierarchy() && !IsDead()) DoActions();
    });
}

void HuntedZombieControl::OnDestroy() { StopAllAction(); }

// Resets a new or reused zombie. Idle is only the state it comes from: outside a practice match
// DoActions moves straight on to Run, so a fresh zombie begins by walking.
void HuntedZombieControl::InitZombie() {
    currentState = State::Idle;
    currentDirection = static_cast<Direction>(Random::Range(0, 4));
    hitToDead = kFullHitToDead;
    timer = 0;
    general->DisplayDefault();
    DoActions();
    const int order = Master::OrderOnMap(node().WorldPosition());
    // Both renderers get the order here, while OnLateUpdate later refreshes only the one on show.
    for (const Ref<SpriteRenderer>& renderer : bodySpriteRend) renderer->sorting.order = order;
    general->SetOrder(order);
}

void HuntedZombieControl::SetHitToDead(int value) {
    // The state test lets SetupDead run once per life, so the count of living zombies drops by one
    // and no more.
    if (value <= 0 && currentState != State::Die) {
        hitToDead = 0;
        SetupDead();
    }
    // May go below zero: a head hit on a wounded zombie gives 1 - 2 = -1. The bar's fill is
    // therefore clamped at 0.
    hitToDead = value;
    general->SetHealFill(std::max(0.0f, ToFloat(value) / ToFloat(kFullHitToDead)));
}

void HuntedZombieControl::SetupDead() {
    --ZombieHuntWorldSpace::currentZombieNumber;
    // Set before DoActions, which leaves a Die state unchanged and so goes to the death animation
    // in either game mode.
    currentState = State::Die;
    DoActions();
    if (ZombieHuntSceneControl::Instance) general->ShowAnimDead(ZombieHuntSceneControl::Instance->zombieDead);
}

void HuntedZombieControl::OnHitBody(bool isUser) {
    PlayHit();
    // The sound comes before this test, so a shot into a falling zombie is still heard but neither
    // scores nor shows damage.
    if (IsDead()) return;
    if (ZombieHuntSceneControl::Instance) general->ShowBeAttack(ZombieHuntSceneControl::Instance->beAttacked);
    general->ShowDamage(kBodyDamage);
    SetHitToDead(hitToDead - 1);
    // Raised after the hit points change, because the kill flag is read from them: the first body
    // hit leaves 1 and sends false, the second leaves 0 and sends true.
    OnShootBody(isUser, hitToDead == 0);
}

void HuntedZombieControl::OnHitHead(bool isUser) {
    PlayHit();
    if (IsDead()) return;
    general->ShowDamage(kHeadDamage);
    // Takes off a full life, so a head hit kills whether the zombie had 2 points or 1.
    SetHitToDead(hitToDead - kFullHitToDead);
    OnShootHead(isUser);
    if (isUser && GunHuntZombieControl::Instance) GunHuntZombieControl::Instance->HeadShotEffect();
}

// Pooled zombies hear this too; only one in play leaves it.
void HuntedZombieControl::OnClearZombie() {
    if (!node().IsActiveInHierarchy()) return;
    // Comes first so that a death animation under way is stopped before its end can raise
    // onZombieDead as well. The count of living zombies is not touched here.
    StopAllAction();
    currentState = State::Die;
    hitToDead = 0;
    for (const Ref<SpriteRenderer>& renderer : bodySpriteRend) renderer->SetActive(false);
    general->StopEffects();
    general->canvas->SetActive(false);
    Call(onZombieDead);
}

// The old animation and walk must be stopped first, or their end callbacks would start a second
// chain of actions beside the new one.
void HuntedZombieControl::DoActions() {
    StopAllAction();
    // In practice neither state nor facing is redrawn: the zombie stands as it was, and only death
    // changes what it plays.
    if (ZombieHuntSceneControl::gameMode == GameMode::PracticeMatch) {
        SetupDirection();
        return IsDead() ? PlayAnimDie() : PlayAnimIdle();
    }
    RandomStateAndDirection();
    SetupDirection();
    switch (currentState) {
        case State::Idle: return PlayAnimIdle();
        case State::Run: return PlayAnimWalk();
        case State::Break: return PlayAnimBreak();
        case State::Die: return PlayAnimDie();
    }
}

void HuntedZombieControl::RandomStateAndDirection() {
    switch (currentState) {
        case State::Idle: {
            // Range leaves out its upper bound, so the turn is 1 to 3 and the new facing always
            // differs from the old: from 2, a turn of 3 gives (2 + 3) % 4 = 1.
            const int turn = Random::Range(1, 4);
            currentDirection = static_cast<Direction>((static_cast<int>(currentDirection) + turn) % 4);
            currentState = State::Run;
            return;
        }
        case State::Run: currentState = State::Idle; return;
        case State::Break:
            currentDirection = Opposite(currentDirection);
            currentState = State::Run;
            return;
        case State::Die: return;
    }
}

void HuntedZombieControl::SetupDirection() {
    for (const Ref<SpriteRenderer>& renderer : bodySpriteRend) renderer->SetActive(false);
    upOrDown = IsUpward(currentDirection) ? 0 : 1;
    rightOrLeft = IsRightward(currentDirection) ? -1 : 1;
    SpriteRenderer& shown = *bodySpriteRend[static_cast<std::size_t>(upOrDown)];
    shown.SetActive(true);
    // The sheets face left; the overlay is never mirrored, since only the picture is. The head zone follows the
    // picture's head, or a shot at the drawn head of a zombie facing right would count as a body hit.
    shown.flipX = rightOrLeft < 0;
    // The zone's node stays at x 0.04, so an offset of -0.08 puts the mirrored head at -0.04.
    head->offset.x = shown.flipX ? -2 * kHeadAt.x : 0;
}

Vec2 HuntedZombieControl::RandomPos() {
    const auto step = [] { return Random::Range(randomPosMin, randomPosMax); };
    const float x = step();
    const float y = step();
    return {IsRightward(currentDirection) ? x : -x, IsUpward(currentDirection) ? y : -y};
}

void HuntedZombieControl::StopAllAction() {
    animation.Stop();
    Tweens::Kill(node());
}

// Bypasses DoActions, which would pick a state of its own. The zombie faces the wall while it
// bangs; the Break case in RandomStateAndDirection then turns it round.
void HuntedZombieControl::ActionOnTouchWall(Direction direction) {
    StopAllAction();
    currentDirection = direction;
    currentState = State::Break;
    SetupDirection();
    PlayAnimBreak();
}

void HuntedZombieControl::OnBodyTouch(Collider& other) {
    // Without this, a wall contact would replace Die with Break and bring the zombie back to life.
    if (IsDead()) return;
    const auto wall = std::ranges::find(kWallTags, other.tag);
    if (wall == kWallTags.end()) return;
    // The tag's index is cast to a Direction, so kWallTags must keep the order of that enum.
    ActionOnTouchWall(static_cast<Direction>(wall - kWallTags.begin()));
}

// Depends on upOrDown, so SetupDirection has to run before an animation is chosen.
const EnvironmentZombieSprite::StateSprite& HuntedZombieControl::Frames() const {
    return ZombieEnvManager::Instance->envirZombieSprite[static_cast<std::size_t>(orderZombie)]
        .listSprite[static_cast<std::size_t>(upOrDown)];
}

void HuntedZombieControl::PlayCycles(const std::vector<Sprite>& frames, int extraCycles) {
    SpriteRenderer& shown = *bodySpriteRend[static_cast<std::size_t>(upOrDown)];
    animation = Master::PlayAnimationFPS(shown, frames, kFramesPerSecond, true, *this,
                                         {.onComplete = [this, extraCycles, ended = 0]() mutable {
                                             // Counts finished passes from 0: with extraCycles at
                                             // 1, the first end compares 0 and plays on, the
                                             // second compares 1 and moves on.
                                             if (ended++ == extraCycles) DoActions();
                                         }});
}

void HuntedZombieControl::PlayAnimIdle() {
    // A practice zombie idles until it is shot.
    if (ZombieHuntSceneControl::gameMode == GameMode::PracticeMatch) {
        animation = Master::PlayAnimationFPS(*bodySpriteRend[static_cast<std::size_t>(upOrDown)], Frames().idle,
                                             kFramesPerSecond, true, *this);
        return;
    }
    // Draws 1 or 2 extra cycles, so an idle lasts two or three passes.
    PlayCycles(Frames().idle, Random::Range(1, 3));
}

void HuntedZombieControl::PlayAnimBreak() { PlayCycles(Frames().breakWall, Random::Range(1, 4)); }

void HuntedZombieControl::PlayAnimWalk() {
    animation = Master::PlayAnimationFPS(*bodySpriteRend[static_cast<std::size_t>(upOrDown)], Frames().walk,
                                         kFramesPerSecond, true, *this);
    // Speed is fixed, so the time follows the distance: a step of (0.5, 0.5) is about 0.71 units
    // and takes some 3.5 seconds. Reaching the end leads to Idle, unless a wall stops the walk
    // earlier.
    const Vec2 to = node().LocalPosition() + RandomPos();
    DOTweenManager::TweenMoveVelocity(node(), to, kWalkSpeed).SetEase(Ease::Linear).OnComplete(this, [this] {
        DoActions();
    });
}

void HuntedZombieControl::PlayAnimDie() {
    SpriteRenderer& shown = *bodySpriteRend[static_cast<std::size_t>(upOrDown)];
    animation = Master::PlayAnimationFPS(shown, Frames().dead, kFramesPerSecond, false, *this, {.onComplete = [this] {
                                             bodySpriteRend[static_cast<std::size_t>(upOrDown)]->SetActive(false);
                                             general->canvas->SetActive(false);
                                             // Comes last, after the picture and overlay are
                                             // hidden, because the listener may hand this zombie
                                             // back for reuse.
                                             Call(onZombieDead);
                                         }});
}

// Lower zombies stand in front; once a second is enough for figures this slow.
void HuntedZombieControl::OnLateUpdate() {
    if (IsDead()) return;
    timer += Time::RealDelta();
    if (timer <= updateTime) return;
    timer = 0;
    const int order = Master::OrderOnMap(node().WorldPosition());
    bodySpriteRend[static_cast<std::size_t>(upOrDown)]->sorting.order = order;
    general->SetOrder(order);
}

}  // namespace wk
