/*
 * Runs what all enemies share, from building the figure to sight, turning, death and the count of
 * the living, and adds the chase and bite of the walkers. Each physics step casts the sight line,
 * and a change in what it finds calls StartAbleAtk or StopAbleAtk, which the kinds override. A
 * walker turns that into a velocity, and its touch on prey into a delayed hit. BuildEnemy has to
 * run before OnCreate, which uses the attack zone made there.
 */
#include "rescue/enemies/hero_rescue_enermy.hpp"

#include <algorithm>
#include <array>

#include "engine/core/delays.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/audio/music_global.hpp"
#include "rescue/map/map_level_manager.hpp"
#include "rescue/map/rescue_tags.hpp"
#include "rescue/people/hero_rescue_player.hpp"
#include "rescue/people/rescue_figures.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"

namespace wk {
namespace {

// Indexed by AnimType, so the order must match the enum: Att is 2 and gives "att".
constexpr std::array<std::string_view, 4> kAnimations{"std", "walk", "att", "die"};
constexpr Vec2 kSightStart{0, 0.5f};
constexpr float kAtkZoneReach = 1.6f;

bool HasTag(const std::vector<std::string_view>& tags, std::string_view tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

}  // namespace

void HeroRescueEnermy::BuildEnemy(bool facesLeft) {
    BuildFigure({.rig = kind_.rig,
                 .size = kind_.size,
                 .layer = rescue_layer::kZombie,
                 .tag = kind_.tag,
                 .facesLeft = facesLeft,
                 .imageScale = kind_.imageScale});
    Node& zone = node().AddChild("atk");
    // Reaches 1.6 to either side, so a target behind the enemy can turn it round although the
    // sight line looks only ahead.
    auto& box = zone.Add<BoxCollider>(Vec2{kAtkZoneReach * 2, kind_.size.y});
    box.offset = {0, kind_.size.y / 2};
    box.isTrigger = true;
    rescue_layer::Place(box, rescue_layer::kZone);
    atkCheck = &zone.Add<ColliControl>();
    centerPoint = &node().AddChild("centerPoint");
    centerPoint->SetLocalPosition(kSightStart);
    endPoint = &node().AddChild("endPoint");
    // The mask joins targets and obstacles, and Look tells them apart by the layer of what it
    // hits. A hero behind a pin is unseen because the line meets the pin first.
    for (int layer : kind_.sight) trackedLayer |= Collider::LayerBit(layer);
    // Walls and loose solids stand in the way of the sight.
    trackedLayer |= Collider::LayerBit(rescue_layer::kWall) | Collider::LayerBit(rescue_layer::kProp) |
                    Collider::LayerBit(rescue_layer::kPin);
    // Needs centerPoint, endPoint and the image in place, since it and the OnTurned overrides move
    // them.
    ChangeDir(facesLeft);
}

bool HeroRescueEnermy::Sees(int layer) const { return std::ranges::find(kind_.sight, layer) != kind_.sight.end(); }

void HeroRescueEnermy::OnCreate() {
    HeroRescuePerson::OnCreate();
    MapLevelManager::CurrentZombieNumb(MapLevelManager::CurrentZombieNumb() + 1);
    HeroRescueManager::OnWin.Add(this, [this] { StopMoveAction(); });
    HeroRescueManager::OnLose.Add(this, [this] { StopMoveAction(); });
    atkCheck->onTriggerEnter = [this](Collider& other) { OnAtkZone(other); };
    Physics::OnStep().Add(this, [this] {
        if (IsRunning()) OnPhysicsStep();
    });
}

void HeroRescueEnermy::OnStart() {
    image->OnComplete.Add(this, [this](std::string_view animation) { OnCompleteEvent(animation); });
    PlayAnim(AnimType::Idle);
}

void HeroRescueEnermy::OnDestroy() { StopAllTasks(); }

void HeroRescueEnermy::OnPhysicsStep() {
    if (isAlive && HeroRescueManager::isGameRunning) Look();
}

// Acts only when the answer changes, so a target that stays in sight starts one attack and not one
// per step.
void HeroRescueEnermy::Look() {
    const auto hit = Physics::LineCast(centerPoint->WorldPosition(), endPoint->WorldPosition(),
                                       {.layers = trackedLayer, .hitsTriggers = false, .ignoring = &node()});
    const bool sees = hit && hit->collider && Sees(hit->collider->layer);
    if (sees && !isTrackPlayer) {
        isTrackPlayer = true;
        StartAbleAtk();
    } else if (!sees && isTrackPlayer) {
        isTrackPlayer = false;
        StopAbleAtk();
    }
}

void HeroRescueEnermy::OnAtkZone(Collider& other) {
    if (!Listens() || !HasTag(kind_.turn, other.tag)) return;
    // An enemy's own colliders carry its tag, and the dragon lists that tag in its turn list, so
    // it could otherwise turn towards itself.
    if (Of(other) == this) return;
    ChangeDir(node().WorldPosition().x >= other.node().WorldPosition().x);
}

void HeroRescueEnermy::ChangeDir(bool isLeft) {
    endPoint->SetLocalPosition({isLeft ? -kSightReach : kSightReach, kSightStart.y});
    image->flipX = isLeft;
    OnTurned(isLeft);
}

// Only a walk gives way to idle, so an attack or death animation plays on. All tasks are
// cancelled, so a caller that starts one must do so after this call.
void HeroRescueEnermy::StopMoveAction() {
    if (currentAnim == AnimType::Walk) PlayAnim(AnimType::Idle);
    currentVelocity = {};
    StopAllTasks();
}

void HeroRescueEnermy::PlayAnim(AnimType type) {
    if (!isAlive) return;
    currentAnim = type;
    const std::string_view name = kAnimations[static_cast<std::size_t>(type)];
    if (!image->Has(name)) return;
    if (type == AnimType::Idle || type == AnimType::Walk)
        image->Loop(name);
    else
        image->Play(name);
}

void HeroRescueEnermy::OnCompleteEvent(std::string_view animation) {
    if (!isAlive || animation != kAnimations[static_cast<std::size_t>(AnimType::Att)]) return;
    PlayAnim(AnimType::Idle);
    isAtking = false;
}

void HeroRescueEnermy::OnHeadTouch(Collider& other) {
    HeroRescuePerson::OnHeadTouch(other);
    if (!Listens()) return;
    if (other.tag == rescue_tag::kPower || (kind_.diesInLava && other.tag == rescue_tag::kLava)) Dead();
}

void HeroRescueEnermy::OnBodyTouch(Collider& other) {
    HeroRescuePerson::OnBodyTouch(other);
    if (Listens() && kind_.diesInLava && other.tag == rescue_tag::kLava) Dead();
}

void HeroRescueEnermy::Dead() {
    if (!isAlive) return;
    HeroRescuePerson::Dead();
    // Has to precede isAlive = false, because PlayAnim ignores a dead enemy.
    PlayAnim(AnimType::Die);
    isAlive = false;
    currentVelocity = {};
    if (atkCheck) atkCheck->SetActive(false);
    // The check at the top lets each enemy be taken off only once. Going from 1 to 0 raises
    // OnAllZombieDie at once, so the enemy's own state is settled first.
    MapLevelManager::CurrentZombieNumb(MapLevelManager::CurrentZombieNumb() - 1);
}

// Walkers

void HeroRescueWalker::OnPhysicsStep() {
    HeroRescueEnermy::OnPhysicsStep();
    // Only x is driven, and the rig keeps its vertical speed, so a walker can still fall.
    rig->velocity = {currentVelocity.x, rig->velocity.y};
}

void HeroRescueWalker::StartAbleAtk() {
    if (isAtking) return;
    PlayAnim(AnimType::Walk);
    currentVelocity = {(FacesRight() ? 1.0f : -1.0f) * kWalkSpeed, 0};
}

// Losing sight in the middle of a bite must not stop the walker, as that would cancel the task
// that delivers the hit.
void HeroRescueWalker::StopAbleAtk() {
    if (!isAtking) StopMoveAction();
}

void HeroRescueWalker::OnBodyTouch(Collider& other) {
    HeroRescueEnermy::OnBodyTouch(other);
    if (!Listens() || !HasTag(bites_, other.tag)) return;
    HeroRescuePerson* prey = Of(other);
    if (prey && prey != this) AtkCharacter(*prey);
}

void HeroRescueWalker::AtkCharacter(HeroRescuePerson& character) {
    // A hero with isPower set is not bitten; the walker just stops.
    if (auto* hero = dynamic_cast<HeroRescuePlayer*>(&character); hero && hero->isPower) return StopMoveAction();
    isAtking = true;
    StopMoveAction();
    PlayAnim(AnimType::Att);
    PlaySound("rescue_bite");
    // The hit lands half a second after the touch. It is dropped if StopMoveAction runs first, as
    // on a win or loss, and is tied to the prey's life because the prey may be gone by then.
    Start(CallAfterIE(kBiteDelay, WhileAlive(&character, [&character] { character.TakeHit(); })));
}

}  // namespace wk
