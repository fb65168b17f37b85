/*
 * Two task handles drive the gun: move_ holds the rise or the sinking, so that starting one
 * replaces the other, and fire_ holds the firing cycle. OnUpdate starts a cycle only while
 * isClickGun is set, which RiseIE does as its last step and SetOffGun undoes first, and
 * isAttackAble keeps cycles from overlapping. Shots go out through the weapon and lower the bullet
 * count; when it reaches zero, OnRunOutOfBullet leads back to SetOffGun, as does the end of the
 * battle.
 */
#include "battle/weapons/gun_defense_control.hpp"

#include <algorithm>
#include <array>

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/soldiers/armies_battle_field_control.hpp"
#include "battle/weapons/bullet_control.hpp"
#include "battle/weapons/weapon.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/assets/resources.hpp"
#include "engine/canvas/image.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kStepSeconds = 1;
constexpr float kDoorOpenX = 2000;
constexpr float kGunDownY = -100;
constexpr float kZoomSpeed = 40;
constexpr std::string_view kShotSound = "battle_shot_gatling";
constexpr std::array<std::string_view, 1> kSounds{kShotSound};
constexpr float kShellFramesPerSecond = 24;
constexpr float kLoopFramesPerSecond = 12;
constexpr tween::ShakeOptions kRecoil{
    .strength = 20, .vibrato = 50, .randomness = 180, .snapping = true, .fadeOut = false};

// Puts a tween on game time instead of real time, so that the panel keeps pace with the battle.
Tween Scaled(Tween tween) { return tween.SetRealTime(false); }

}  // namespace

void GunDefenseControl::OnCreate() {
    PrepareSounds(kSounds);
    defensePanel->SetActive(false);
    OnRunOutOfBullet.Add(this, [this] { SetOffGun(); });
    BattleFieldControl::OnEndGame.Add(this, [this](bool isWin) { ActionOnEndGame(isWin); });
}

void GunDefenseControl::OnStart() {
    weapon->bulletPos = bulletPos;
    weapon->targetPos = crosshair;
    // Without the manager bulletTrans stays unset, and AttackZombie then flies the bullets under
    // the weapon's own node.
    if (ArmiesBattleFieldManager::Instance) weapon->bulletTrans = ArmiesBattleFieldManager::Instance->bulletTrans;
    stats = BattleDataManager::GetGunStats();
    totalBullet_ = stats.totalBullet;
    attackTime = BattleDataManager::ConvertASToAT(stats.attackSpeed);
    weapon->bulletSpeed = stats.bulletSpeed;
    listGunExploreSprites = Resources::LoadSprites("Textures/Battle/Gun/blast");
    listGunBarrelSprites = Resources::LoadSprites("Textures/Battle/Gun/barrel");
    listGunMagazineSprites = Resources::LoadSprites("Textures/Battle/Gun/magazine");
    listBulletEffectSprites = Resources::LoadSprites("Textures/Battle/Gun/shells");
    // Enough for the bullets of two cycles in the air at once, so that firing makes nothing new.
    weapon->Reserve(static_cast<int>(std::ssize(frameDamage)) * 4);
}

void GunDefenseControl::OnDestroy() {
    // The event is static and outlasts this gun. Clear drops every listener, not just the gun's
    // own.
    OnRunOutOfBullet.Clear();
    for (Node* node : {cover ? &cover->node() : nullptr, door.Get(), gun.Get()})
        if (node) Tweens::Kill(*node);
    // The fade in RiseIE is bound to the image itself and not to its node, so it needs a kill of
    // its own.
    if (cover) Tweens::Kill(*cover);
}

// A negative value counts as zero. The event is raised only on the step from another count to
// zero, so setting zero twice raises it once. Listeners run before the field changes: on the step
// from 1 to 0, TotalBullet() still gives them 1.
void GunDefenseControl::SetTotalBullet(int value) {
    value = std::max(value, 0);
    if (value == 0 && totalBullet_ != 0) OnRunOutOfBullet();
    totalBullet_ = value;
}

void GunDefenseControl::SetupGunDefense() { Restart(move_, RiseIE()); }

Task GunDefenseControl::RiseIE() {
    defensePanel->SetActive(true);
    tween::SetPosition(*door, tween::Space::Anchored, {0, tween::PositionOf(*door, tween::Space::Anchored).y});
    tween::SetPosition(*gun, tween::Space::Anchored, {0, kGunDownY});
    gunExplore->SetActive(false);
    bulletEffect->SetActive(false);
    crosshair->SetActive(false);
    cover->SetActive(true);
    // An earlier rise leaves the cover at alpha 0, so it has to be opaque again before the fade.
    cover->color.a = 1;
    co_await Scaled(tween::Field(*cover, cover->color.a, 0.0f, kStepSeconds));
    co_await Scaled(tween::Move(*door, tween::Space::Anchored, tween::Axis::X, kDoorOpenX, kStepSeconds));
    if (CameraController::Instance)
        CameraController::ZoomCameraSize(ToFloat(CameraController::Instance->camZoomMin), kZoomSpeed);
    co_await Scaled(tween::Move(*gun, tween::Space::Anchored, tween::Axis::Y, 0, kStepSeconds));
    cover->SetActive(false);
    crosshair->SetActive(true);
    // Comes last, so that OnUpdate cannot fire while the gun is still behind the door.
    isClickGun = true;
}

void GunDefenseControl::SetOffGun() {
    isClickGun = false;
    if (!defensePanel->IsActive()) return;
    Restart(move_, SinkIE());
}

Task GunDefenseControl::SinkIE() {
    // A replaced rise or a recoil shake may have left tweens on these objects, which would pull
    // against the moves started below.
    Tweens::Kill(*cover);
    Tweens::Kill(*door);
    Tweens::Kill(*gun);
    cover->SetActive(false);
    crosshair->SetActive(false);
    co_await Scaled(tween::Move(*gun, tween::Space::Anchored, tween::Axis::Y, kGunDownY, kStepSeconds));
    co_await Scaled(tween::Move(*door, tween::Space::Anchored, tween::Axis::X, 0, kStepSeconds));
    defensePanel->SetActive(false);
}

void GunDefenseControl::OnUpdate() {
    if (isAttackAble && isClickGun && totalBullet_ > 0) Fire();
}

// Reads the damage afresh for each shot, not from the copy in stats. The gun's shots are never
// critical.
std::pair<int, bool> GunDefenseControl::GetDamage() { return {BattleDataManager::GetGunStats().damage, false}; }

void GunDefenseControl::ActionOnEndGame(bool /*isWin*/) { SetOffGun(); }

void GunDefenseControl::Fire() {
    isAttackAble = false;
    Restart(fire_, FireIE());
}

Task GunDefenseControl::FireIE() {
    for (TaskHandle& loop : loops_) loop.Stop();
    loops_.clear();
    bulletEffect->SetActive(true);
    loops_.push_back(PlayFrames(*bulletEffect, listBulletEffectSprites, kShellFramesPerSecond, false, *this,
                                {.isUsingUnscaleTime = false}));
    loops_.push_back(PlayFrames(*gunMagazine, listGunMagazineSprites, kLoopFramesPerSecond, true, *this,
                                {.isUsingUnscaleTime = false}));
    loops_.push_back(
        PlayFrames(*gunBarrel, listGunBarrelSprites, kLoopFramesPerSecond, true, *this, {.isUsingUnscaleTime = false}));
    gunExplore->SetActive(true);
    Tweens::Kill(*gun);
    // Back to the rest position first, so that an offset left by the last shake does not become
    // the base of the next.
    tween::SetPosition(*gun, tween::Space::Anchored, {0, 0});
    tween::Shake(*gun, attackTime, kRecoil);

    // At least one pass, so that an empty sprite list neither divides by zero nor skips the cycle.
    const int frames = std::max(static_cast<int>(std::ssize(listGunExploreSprites)), 1);
    const float perFrame = attackTime / ToFloat(frames);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame < static_cast<int>(std::ssize(listGunExploreSprites)))
            gunExplore->sprite = listGunExploreSprites[frame];
        // The count is tested at each attack frame, since it can run out within a cycle: with 2
        // bullets left and three attack frames, the third fires nothing.
        if (BattleDataManager::CheckFrameAttack(frame, frameDamage) && totalBullet_ > 0) {
            PlaySound(kShotSound, {.ignoreIfPlaying = true});
            const auto [damage, isCrit] = GetDamage();
            weapon->AttackZombie(nullptr, damage, isCrit);
            SetTotalBullet(totalBullet_ - 1);
        }
        co_await GameSeconds(perFrame);
    }
    gunExplore->SetActive(false);
    bulletEffect->SetActive(false);
    for (TaskHandle& loop : loops_) loop.Stop();
    loops_.clear();
    isAttackAble = true;
}

}  // namespace wk
