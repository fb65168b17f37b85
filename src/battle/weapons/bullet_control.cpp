/*
 * Carries a shot from setup to its damage and tells the caller through `onDone` when the bullet is
 * finished. SetupBulllet resets what the previous use left behind, and AttackTarget then starts
 * the impact. Damage reaches zombies in two ways: straight to the target, or through a circle
 * collider that is switched on for about one physics step. The longer impacts are tasks run by the
 * army manager, so they can outlive the bullet and test their reference to it after each wait.
 */
#include "battle/weapons/bullet_control.hpp"

#include <array>

#include "battle/field/battle_field_control.hpp"
#include "battle/soldiers/armies_battle_field_control.hpp"
#include "battle/zombies/zombie_battle_field_control.hpp"
#include "engine/assets/resources.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr float kFlightFramesPerSecond = 36;
constexpr float kBlastFramesPerSecond = 12;

// Hands what a blast's circle touches to its bullet, after the physics step.
class ColliControl : public ContactListener {
public:
    explicit ColliControl(std::function<void(Collider&)> onEnter) : onEnter(std::move(onEnter)) {}

private:
    void OnTriggerEnter(Collider& other) override { onEnter(other); }

    std::function<void(Collider&)> onEnter;
};

// Shared with the animations, so that a shot copies none of them.
FrameList FieldFrames(const std::vector<Sprite>& frames) {
    if (!ArmiesBattleFieldManager::Instance) return frames;
    return ArmiesBattleFieldManager::Instance->fieldFrames.Share(frames);
}

// An id with no art gives an empty list, which the callers take as nothing to play.
FrameList BulletFrames(int id) {
    if (!BattleFieldControl::Instance || id < 0 || id >= BattleFieldControl::kBulletKinds) return {};
    return FieldFrames(BattleFieldControl::Instance->bulletSprite[id]);
}

FrameList BlastFrames(int id) {
    if (!BattleFieldControl::Instance || id < 0 || id >= BattleFieldControl::kExplosionKinds) return {};
    return FieldFrames(BattleFieldControl::Instance->explosionSprite[id]);
}

// Animations run on the army manager, so that a bullet back in its hidden pool cuts none of them short.
Component& Runner() { return *ArmiesBattleFieldManager::Instance; }

// Counts in blast frames, so 6 frames last half a second of game time and stretch or stop with it.
Task WaitFramesIE(int frames) { co_await GameSeconds(ToFloat(frames) / kBlastFramesPerSecond); }

// Game time runs with the physics, so a step's worth of it holds at least one step.
Task SwitchOffAfterAStepIE(Ref<CircleCollider> blast) {
    co_await GameSeconds(Physics::kStepSeconds);
    // The bullet and its circle may have been destroyed during the wait.
    if (blast) blast->SetEnabled(false);
}

}  // namespace

void BulletControl::OnBuild() {
    bulletSpriteRend = &node().AddChild("sprite").Add<SpriteRenderer>(Sprite{}, OnLayer(Layer::WorldOverlay));
}

void BulletControl::OnDestroy() {
    // Flight tweens belong to the weapon that fired, so the kind stored by SetupBulllet decides
    // which one clears them.
    switch (weapon) {
        case WeaponType::Weapon1: Weapon1::KillBulletTweens(*this); break;
        case WeaponType::Weapon2: Weapon2::KillBulletTweens(*this); break;
        case WeaponType::Weapon3: Weapon3::KillBulletTweens(*this); break;
    }
}

void BulletControl::SetupBulllet(int damage, bool isCrit, WeaponType weapon) {
    this->damage = damage;
    this->isCrit = isCrit;
    this->weapon = weapon;
    // AttackTarget leaves the sprite hidden at the end of a shot, so a reused bullet has to be
    // shown again.
    bulletSpriteRend->SetActive(true);
}

void BulletControl::HitInCircle(Collider& other) {
    // The tag is tested first, so only colliders marked as enemies are looked up as zombies. One
    // already off the map takes no damage.
    if (other.tag != "Enemies") return;
    ZombieBattleFieldControl* zombie = ZombieBattleFieldControl::Of(other);
    if (zombie && zombie->IsOnMap()) zombie->BeAttacked(damage, isCrit);
}

void BulletControl::Blast(CircleCollider& blast, float radius) {
    // The radius is set while the circle is still off, so the step that finds contacts sees the
    // right size.
    blast.radius = radius;
    blast.SetEnabled(true);
    Runner().Start(SwitchOffAfterAStepIE(&blast));
}

void BulletControl::PlayFlight() {
    // A reused bullet may still have its old loop running, and two loops would both write the same
    // sprite.
    flight_.Stop();
    const FrameList frames = BulletFrames(idBullet);
    if (frames.empty()) return;
    flight_ =
        PlayFrames(*bulletSpriteRend, frames, kFlightFramesPerSecond, true, Runner(), {.isUsingUnscaleTime = false});
}

// Single hit

void BulletControl1::SetupBulllet(int damage, bool isCrit, WeaponType weapon) {
    BulletControl::SetupBulllet(damage, isCrit, weapon);
    const FrameList frames = BulletFrames(idBullet);
    // This bullet flies with a still picture, the first frame of its kind, or with none if the
    // kind has no art.
    bulletSpriteRend->sprite = frames.empty() ? Sprite{} : frames.front();
}

void BulletControl1::AttackTarget(ZombieBattleFieldControl* target, Action onDone) {
    bulletSpriteRend->SetActive(false);
    // The target may have died or left while the bullet flew. The hit is then lost, but `onDone`
    // still runs.
    if (target && target->IsOnMap()) target->BeAttacked(damage, isCrit);
    if (onDone) onDone();
}

// Rocket

const char* BulletControl2::ImpactSound(int idExplosive) {
    switch (idExplosive) {
        case 0:
        case 1: return "battle_EnemyDeath_Predator_03";
        case 2: return "battle_hit_ggrocket_01";
        case 3: return "battle_hit_ggrocket_03";
        // Null marks the end of the list for OnCreate's loop, so the ids with a sound must run
        // from 0 without a gap.
        default: return nullptr;
    }
}

void BulletControl2::OnCreate() {
    for (int explosive = 0; const char* sound = ImpactSound(explosive); ++explosive) {
        const std::array<std::string_view, 1> names{sound};
        PrepareSounds(names);
    }
    // The circle's node receives the contacts, so a listener there passes them back to this
    // bullet, which knows the damage.
    if (blast) blast->node().Add<ColliControl>([this](Collider& other) { HitInCircle(other); });
}

void BulletControl2::SetupBulllet(int damage, bool isCrit, WeaponType weapon) {
    BulletControl::SetupBulllet(damage, isCrit, weapon);
    // The explosion and the crater are left from the previous shot's point of view until they are
    // hidden here.
    explosiveSpriteRend->node().SetActive(false);
    holeSpriteRend->node().SetActive(false);
    PlayFlight();
}

void BulletControl2::AttackTarget(ZombieBattleFieldControl* /*target*/, Action onDone) {
    if (const char* sound = ImpactSound(idExplosive)) PlaySound(sound, {.ignoreIfPlaying = true});
    flight_.Stop();
    bulletSpriteRend->SetActive(false);
    node().rotation = 0;
    // The drawing order depends on the place on the map, so it is worked out at the point of
    // impact.
    explosiveSpriteRend->sorting = OnLayer(Layer::World, Master::OrderOnMap(node().WorldPosition()));
    explosiveSpriteRend->node().SetActive(true);
    // Damage comes from the circle alone: whatever zombies it touches are hit, and the intended
    // target gets no separate blow.
    Blast(*blast, rangeDamage);
    holeSpriteRend->node().SetActive(true);
    // The last use faded the crater to 0, so it must be made opaque before it shows again.
    holeSpriteRend->color.a = 1;
    holeSpriteRend->sprite = Resources::LoadSprite("Textures/Battle/crater");
    Runner().Start(ExplodeIE(this, std::move(onDone)));
}

Task BulletControl2::ExplodeIE(Ref<BulletControl2> self, Action onDone) {
    const FrameList frames = BlastFrames(self->idExplosive);
    if (!frames.empty())
        PlayFrames(*self->explosiveSpriteRend, frames, kBlastFramesPerSecond, false, Runner(),
                   {.isUsingUnscaleTime = false});
    // With no blast art the wait is still one frame, 1/12 of a second, before the crater starts to
    // fade.
    co_await WaitFramesIE(std::max(static_cast<int>(std::ssize(frames)), 1));
    if (!self) co_return;
    self->explosiveSpriteRend->node().SetActive(false);
    // `onDone` waits for this fade as well, so the bullet is not handed back while its crater is
    // still visible.
    co_await tween::Field(*self->holeSpriteRend, self->holeSpriteRend->color.a, 0.0f, self->timeFadeHole)
        .SetRealTime(false);
    if (!self) co_return;
    self->holeSpriteRend->node().SetActive(false);
    if (onDone) onDone();
}

void BulletControl2::OnDestroy() {
    BulletControl::OnDestroy();
    // The fade writes to the crater's colour, so it must end before that sprite goes.
    if (holeSpriteRend) Tweens::Kill(*holeSpriteRend);
}

// Effect on the target

void BulletControl3::SetupBulllet(int damage, bool isCrit, WeaponType weapon) {
    BulletControl::SetupBulllet(damage, isCrit, weapon);
    const FrameList frames = BulletFrames(idBullet);
    bulletSpriteRend->sprite = frames.empty() ? Sprite{} : frames.front();
    effectSpriteRend->node().SetActive(false);
}

void BulletControl3::AttackTarget(ZombieBattleFieldControl* target, Action onDone) {
    effectSpriteRend->node().SetActive(true);
    // The target passes into the task as a reference that can be tested, since the zombie may be
    // gone before the damage frame.
    Runner().Start(StrikeIE(this, target, std::move(onDone)));
}

Task BulletControl3::StrikeIE(Ref<BulletControl3> self, Ref<ZombieBattleFieldControl> target, Action onDone) {
    const FrameList frames = BlastFrames(self->idEffect);
    // The loop always reaches the damage frame. With 4 frames of art and `frameDamage` 6 it runs 7
    // times, while 10 frames and `frameDamage` 3 give 10.
    const int count = std::max(static_cast<int>(std::ssize(frames)), self->frameDamage + 1);
    for (int frame = 0; frame < count; ++frame) {
        if (!self) co_return;
        // Past the end of the art, the last picture stays up.
        if (frame < static_cast<int>(std::ssize(frames))) self->effectSpriteRend->sprite = frames[frame];
        // Damage lands once, in step with the animation, and only if the zombie is still on the
        // map at that moment.
        if (frame == self->frameDamage && target && target->IsOnMap()) target->BeAttacked(self->damage, self->isCrit);
        co_await WaitFramesIE(1);
    }
    if (!self) co_return;
    self->effectSpriteRend->node().SetActive(false);
    self->bulletSpriteRend->SetActive(false);
    if (onDone) onDone();
}

// Area effect

void BulletControl4::OnCreate() {
    if (blast) blast->node().Add<ColliControl>([this](Collider& other) { HitInCircle(other); });
}

void BulletControl4::SetupBulllet(int damage, bool isCrit, WeaponType weapon) {
    BulletControl::SetupBulllet(damage, isCrit, weapon);
    effectSpriteRend->node().SetActive(false);
    // Unlike the rocket's, this flight animation keeps looping after the impact, until AreaIE
    // stops it.
    PlayFlight();
}

void BulletControl4::AttackTarget(ZombieBattleFieldControl* /*target*/, Action onDone) {
    node().rotation = 0;
    effectSpriteRend->node().SetActive(true);
    // The circle strikes at the start of the effect; the animation that follows deals no further
    // damage.
    Blast(*blast, rangeDamage);
    Runner().Start(AreaIE(this, std::move(onDone)));
}

Task BulletControl4::AreaIE(Ref<BulletControl4> self, Action onDone) {
    const FrameList frames = BlastFrames(self->idEffect);
    if (!frames.empty())
        PlayFrames(*self->effectSpriteRend, frames, kBlastFramesPerSecond, false, Runner(),
                   {.isUsingUnscaleTime = false});
    co_await WaitFramesIE(std::max(static_cast<int>(std::ssize(frames)), 1));
    // The bullet may have been destroyed during the wait; the task then ends without calling
    // `onDone`.
    if (!self) co_return;
    self->effectSpriteRend->node().SetActive(false);
    // The loop runs on the army manager and would go on changing the hidden sprite if it were not
    // stopped here.
    self->flight_.Stop();
    self->bulletSpriteRend->SetActive(false);
    if (onDone) onDone();
}

}  // namespace wk
