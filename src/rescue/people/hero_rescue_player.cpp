/*
 * Runs the hero by events: finished keys start his walk, markers change it, and body contacts lead
 * to a goal event, a fight or his death. The actions mostly just set currentVelocity and an
 * animation, and ApplyVelocity hands the velocity to the body on physics steps. stepAction makes
 * the markers act in order, while isAlive and the manager's running flag shut out late contacts.
 */
#include "rescue/people/hero_rescue_player.hpp"

#include <array>

#include "engine/core/delays.hpp"
#include "engine/physics/physics.hpp"
#include "foundation/audio/music_global.hpp"
#include "rescue/enemies/hero_rescue_enermy.hpp"
#include "rescue/map/map_level_manager.hpp"
#include "rescue/map/rescue_tags.hpp"
#include "rescue/people/rescue_figures.hpp"
#include "rescue/scene/hero_rescue_manager.hpp"

namespace wk {
namespace {

// Indexed by the value of AnimType, so both must keep the same order: Att is 2 and gives "att".
constexpr std::array<std::string_view, 4> kAnimations{"std", "walk", "att", "die"};
constexpr Vec2 kHeroSize{0.8f, 1.6f};

}  // namespace

HeroRescuePlayer& HeroRescuePlayer::Build(Node& node, bool facesLeft) {
    auto& hero = node.Add<HeroRescuePlayer>();
    hero.image->flipX = facesLeft;
    return hero;
}

void HeroRescuePlayer::OnBuild() {
    BuildFigure(
        {.rig = figure_rig::kHero, .size = kHeroSize, .layer = rescue_layer::kPeople, .tag = rescue_tag::kPlayer});
    // Just ahead of his feet, so a marker acts where he stands on it.
    Node& move = node().AddChild("move");
    // Lifted by half its height, the box reaches from the feet up to 0.6. Unlike the head and body
    // zones, it is given no tag here.
    auto& box = move.Add<BoxCollider>(Vec2{0.3f, 0.6f});
    box.offset = {0, 0.3f};
    box.isTrigger = true;
    rescue_layer::Place(box, rescue_layer::kZone);
    moveCheck = &move.Add<ColliControl>();
    powerEffect = &figure_look::AddPowerGlow(node(), kHeroSize);
    powerEffect->SetActive(false);
}

void HeroRescuePlayer::OnCreate() {
    // Hooks up the head and body zones; the move zone exists only on the hero and is hooked up
    // below.
    HeroRescuePerson::OnCreate();
    moveCheck->onTriggerEnter = [this](Collider& other) { OnMoveTouch(other); };
    MapLevelManager::OnDoneListKeyAction.Add(this, [this] { OnListKeyActionDone(); });
    HeroRescueManager::OnWin.Add(this, [this] { StopMoveAction(); });
    HeroRescueManager::OnLose.Add(this, [this] { StopMoveAction(); });
    Physics::OnStep().Add(this, [this] { ApplyVelocity(); });
}

void HeroRescuePlayer::OnStart() {
    image->OnComplete.Add(this, [this](std::string_view animation) { OnCompleteEvent(animation); });
    PlayAnim(AnimType::Idle);
}

void HeroRescuePlayer::OnDestroy() {
    StopAllTasks();
    // These events are static and outlive the hero, so their listeners are dropped with him.
    OnTouchGem.Clear();
    OnTouchBeauty.Clear();
    OnTouchChest.Clear();
    OnHeroDie.Clear();
}

void HeroRescuePlayer::ApplyVelocity() {
    if (!rig || !IsRunning()) return;
    // Sideways speed is always imposed, but the vertical one only while it is above zero. At {3,
    // 0} he walks and still falls as the body does; at {0, 12} he rises at a steady 12, since each
    // step writes it anew.
    rig->velocity = {currentVelocity.x, currentVelocity.y > 0 ? currentVelocity.y : rig->velocity.y};
}

void HeroRescuePlayer::OnListKeyActionDone() {
    Start(CallAfterIE(kStartDelay, [this] {
        // He may have died, or the map may have ended, during the delay.
        if (isAlive && HeroRescueManager::isGameRunning) Move();
    }));
}

void HeroRescuePlayer::Move() {
    PlayAnim(AnimType::Walk);
    // The zero in y also ends the climb of an earlier jump.
    currentVelocity = {(FacesRight() ? 1.0f : -1.0f) * kWalkSpeed, 0};
}

void HeroRescuePlayer::Jump() {
    PlayAnim(AnimType::Walk);
    // He goes straight up, and keeps climbing until another action changes currentVelocity.
    currentVelocity = {0, kJumpSpeed};
}

void HeroRescuePlayer::TurnDir() {
    // Facing and speed turn together. When he stands still only the facing changes, and the next
    // Move follows it.
    image->flipX = !image->flipX;
    currentVelocity.x = -currentVelocity.x;
}

void HeroRescuePlayer::StopMoveAction() {
    // Only a walk gives way to idle, so an attack or death animation is not cut short.
    if (currentAnim == AnimType::Walk) PlayAnim(AnimType::Idle);
    currentVelocity = {};
}

void HeroRescuePlayer::ActionFunction(FunctionObj::Type type) {
    switch (type) {
        case FunctionObj::Type::Jump: return Jump();
        case FunctionObj::Type::Move: return Move();
        case FunctionObj::Type::Stop: return StopMoveAction();
        // The stop clears the speed but not the new facing, so a later Move sets off the other
        // way.
        case FunctionObj::Type::ChangeDirAndStop: TurnDir(); return StopMoveAction();
        case FunctionObj::Type::ChangeDir: return TurnDir();
        case FunctionObj::Type::None: return;
    }
}

void HeroRescuePlayer::SetPowerMode() {
    isPower = true;
    powerEffect->SetActive(true);
}

void HeroRescuePlayer::AtkEnemy(HeroRescueEnermy& enemy) {
    StopMoveAction();
    PlayAnim(AnimType::Att);
    // The blow lands half a second into the animation, and the enemy may be gone by then, hence
    // the guard around the reference.
    Start(CallAfterIE(kHitDelay, WhileAlive(&enemy, [&enemy] { enemy.TakeHit(); })));
}

void HeroRescuePlayer::PlayAnim(AnimType type) {
    // Nothing may replace the death animation, so Dead has to start it before clearing isAlive.
    if (!isAlive) return;
    currentAnim = type;
    const std::string_view name = kAnimations[static_cast<std::size_t>(type)];
    if (type == AnimType::Idle || type == AnimType::Walk)
        image->Loop(name);
    else
        image->Play(name);
}

void HeroRescuePlayer::OnCompleteEvent(std::string_view animation) {
    // Attack plays once, so without this he would not return to idle after a blow.
    if (isAlive && animation == kAnimations[static_cast<std::size_t>(AnimType::Att)]) PlayAnim(AnimType::Idle);
}

void HeroRescuePlayer::OnMoveTouch(Collider& other) {
    if (!Listens() || other.tag != rescue_tag::kFunction) return;
    auto* marker = other.node().GetInParents<FunctionObj>();
    // With stepAction at 0, a marker of step 1 is ignored and stays active, so he can still use it
    // on a later contact. The right one is counted and switched off.
    if (!marker || marker->Step() != stepAction) return;
    ActionFunction(marker->FunctionType());
    ++stepAction;
    marker->node().SetActive(false);
}

void HeroRescuePlayer::OnHeadTouch(Collider& other) {
    HeroRescuePerson::OnHeadTouch(other);
    if (Listens() && other.tag == rescue_tag::kLava) Dead();
}

void HeroRescuePlayer::OnBodyTouch(Collider& other) {
    HeroRescuePerson::OnBodyTouch(other);
    // The shared handler may have killed him on a trap.
    if (!Listens()) return;
    const std::string_view tag = other.tag;
    if (tag == rescue_tag::kLava) return Dead();
    // Unlike the companion and the chest, a gem does not halt him at this point.
    if (tag == rescue_tag::kGem) return OnTouchGem();
    if (tag == rescue_tag::kBeauty) {
        StopMoveAction();
        PlaySound("rescue_reach");
        return OnTouchBeauty();
    }
    if (tag == rescue_tag::kChest) {
        StopMoveAction();
        return OnTouchChest();
    }
    if (tag == rescue_tag::kPower) {
        SetPowerMode();
        auto* pickUp = other.node().GetInParents<FunctionObj>();
        if (pickUp) {
            // A pick-up acts whatever its step, and leaves stepAction alone.
            ActionFunction(pickUp->FunctionType());
            pickUp->node().SetActive(false);
        } else {
            other.node().SetActive(false);
        }
        return;
    }
    // Without power this contact does nothing. The cast also gives null when the zone has no
    // person on its parent.
    if (tag == rescue_tag::kEnemies && isPower)
        if (auto* enemy = dynamic_cast<HeroRescueEnermy*>(Of(other))) AtkEnemy(*enemy);
}

void HeroRescuePlayer::Dead() {
    if (!isAlive) return;
    HeroRescuePerson::Dead();
    // Must come before isAlive is cleared, as PlayAnim refuses the dead. The event comes last, so
    // its listeners already find him dead and still.
    PlayAnim(AnimType::Die);
    PlaySound("rescue_hero_die");
    isAlive = false;
    currentVelocity = {};
    OnHeroDie();
}

}  // namespace wk
