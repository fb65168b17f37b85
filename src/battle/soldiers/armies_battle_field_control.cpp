/*
 * Runs a unit's life on the field as a loop of frame checks and timed tasks. SetupArmy loads the
 * stats and starts the summon, which raises isReady at its end; from then on OnUpdate looks for
 * the nearest zombie and hands one in range to Attack. The attack task plays the frames, fires on
 * the damage frames and gives isAttackAble back after the attack time. RemoveTheArmyOnBattleField
 * stops it all and leaves the unit fit for another SetupArmy, since units are pooled.
 */
#include "battle/soldiers/armies_battle_field_control.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/weapons/bullet_control.hpp"
#include "battle/weapons/weapon.hpp"
#include "battle/zombies/zombie_battle_field_control.hpp"
#include "battle/zombies/zombie_battle_field_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {
namespace {

// Also how long the whole summon takes when there are no summon frames to play.
constexpr float kFadeInSeconds = 0.5f;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// From straight up, 0 to 180 degrees, whichever side the point lies on.
float AngleFromUp(Vec2 delta) { return std::atan2(std::abs(delta.x), delta.y) * kDegrees; }

}  // namespace

ZombieBattleFieldControl* ArmiesBattleFieldControl::NearestZombie(Vec2 from) {
    ZombieBattleFieldControl* nearest = nullptr;
    float best = 0;
    for (const auto& [zombie, position] : ZombieBattleFieldManager::Positions()) {
        if (!zombie || !zombie->IsOnMap()) continue;
        const float distance = Distance(from, position);
        if (!nearest || distance < best) {
            nearest = zombie.Get();
            best = distance;
        }
    }
    return nearest;
}

std::pair<int, bool> ArmiesBattleFieldControl::RollDamage(int damage, float critRate, float critCoeff, float draw) {
    // critRate is in percent: at 20, a draw of 0.19 is a crit and one of 0.25 is not. With a
    // coefficient of 1.5, a crit turns 15 into 22.
    if (draw * 100 < critRate) return {ToInt(critCoeff * ToFloat(damage)), true};
    return {damage, false};
}

void ArmiesBattleFieldControl::OnCreate() {
    if (summonEffect) summonEffect->SetActive(false);
    if (body)
        if (auto* click = body->node().Get<Click2dItem>()) click->OnClick.Add(this, [this] { OnClickBody(); });
}

void ArmiesBattleFieldControl::OnStart() {
    if (weaponManager && ArmiesBattleFieldManager::Instance)
        weaponManager->bulletTrans = ArmiesBattleFieldManager::Instance->bulletTrans;
}

void ArmiesBattleFieldControl::OnDestroy() {
    if (body) Tweens::Kill(*body);
}

void ArmiesBattleFieldControl::SetupArmy(int dataListOrder, int slot, Action onDone) {
    isReady = false;
    isAttackAble = false;
    slotInBattle = slot;
    if (body) {
        // The order comes from where the unit stands, so its node must be in its slot before this
        // call.
        body->sorting = OnLayer(Layer::World, Master::OrderOnMap(node().WorldPosition()));
        // A pooled unit may still face the way of its last shot.
        body->flipX = false;
    }
    SetupStat(dataListOrder);
    Restart(summon_, SummonIE(std::move(onDone)));
}

Task ArmiesBattleFieldControl::SummonIE(Action onDone) {
    PlayIdle(1);
    if (body) {
        body->color.a = 0;
        tween::Field(*body, body->color.a, 1.0f, kFadeInSeconds);
    }
    const FrameList frames =
        BattleFieldControl::Instance && ArmiesBattleFieldManager::Instance
            ? ArmiesBattleFieldManager::Instance->fieldFrames.Share(BattleFieldControl::Instance->summon)
            : FrameList();
    if (summonEffect && !frames.empty()) {
        summonEffect->SetActive(true);
        PlayFrames(*summonEffect, frames, kArmyFramesPerSecond, false, *this, {.isUsingUnscaleTime = false});
        // The wait is in step with the frames: 18 of them at 12 a second take 1.5 seconds.
        co_await GameSeconds(ToFloat(frames.size()) / kArmyFramesPerSecond);
        summonEffect->SetActive(false);
    } else {
        co_await GameSeconds(kFadeInSeconds);
    }
    // Ready comes before the callbacks, because a merge begun from onDone refuses a soldier that
    // is not ready. onDone comes last, as it may send this very unit back to the pool.
    isReady = true;
    isAttackAble = true;
    SpawnArmyDone();
    if (onDone) onDone();
}

void ArmiesBattleFieldControl::SetupStat(int dataListOrder) {
    const ArmiesBaseStats& stats = BattleDataManager::Instance->GetArmiesStats(dataListOrder, TypeOfArmy());
    id = stats.id;
    nameArmy = stats.nameArmy;
    bulletSpeed = stats.bulletSpeed;
    attackSpeed = stats.attackSpeed;
    critRate = ToFloat(stats.critRate);
    critCoeff = stats.critCoeff;
    attackRange = stats.attackRange;
    attackTime = BattleDataManager::ConvertASToAT(attackSpeed);
    if (weaponManager) weaponManager->bulletSpeed = bulletSpeed;
}

void ArmiesBattleFieldControl::RemoveTheArmyOnBattleField() {
    isReady = false;
    isAttackAble = false;
    currentTarget = {};
    // The summon task may be cut off here before it hides its effect or ends its fade, so both are
    // put right by hand below.
    StopAllTasks();
    if (summonEffect) summonEffect->SetActive(false);
    if (body) {
        Tweens::Kill(*body);
        body->color.a = 1;
    }
}

void ArmiesBattleFieldControl::OnUpdate() {
    if (!isReady || !isAttackAble || !BattleFieldControl::isGameRunning) return;
    if (ZombieBattleFieldManager::listZombies.empty()) return;
    const Vec2 from = body ? body->node().WorldPosition() : node().WorldPosition();
    ZombieBattleFieldControl* target = NearestZombie(from);
    currentTarget = target;
    if (target && Distance(from, target->Position()) <= ToFloat(attackRange)) Attack(*target);
}

void ArmiesBattleFieldControl::Attack(ZombieBattleFieldControl& zombie) {
    // Taken back before the task starts, or the next frame would begin a second attack.
    isAttackAble = false;
    const Vec2 from = body ? body->node().WorldPosition() : node().WorldPosition();
    const Vec2 delta = zombie.Position() - from;
    // The direction is the same on both sides and the flip tells them apart: a delta of (-3, 3)
    // gives 45 degrees with the body flipped.
    const int direction = GetAttackDir(AngleFromUp(delta));
    if (body) body->flipX = delta.x < 0;
    Restart(attack_, AttackIE(&zombie, direction));
}

Task ArmiesBattleFieldControl::AttackIE(Ref<ZombieBattleFieldControl> zombie, int direction) {
    FrameList frames = GetListSprite(STATEARMY::ATTACK, direction);
    if (body && !frames.empty()) {
        // A fast unit squeezes its frames: 6 of them last 0.5 seconds at 12 a second, but only 0.4
        // with an attack time of 0.4.
        const float seconds =
            std::min(attackTime, ToFloat(static_cast<int>(std::ssize(frames))) / kArmyFramesPerSecond);
        animation_.Stop();
        animation_ = PlayFramesOver(*body, std::move(frames), seconds, false, *this,
                                    {.isUsingUnscaleTime = false,
                                     .onRun =
                                         [this, zombie, direction](int frame) {
                                             if (!BattleDataManager::CheckFrameAttack(frame, frameDamage)) return;
                                             if (zombie && zombie->IsOnMap()) Fire(*zombie, direction);
                                         },
                                     .onComplete = [this, direction] { PlayIdle(direction); }});
    } else if (zombie && zombie->IsOnMap()) {
        Fire(*zombie, direction);
    }
    // The pause counts from the start of the attack, not from the end of its animation.
    co_await GameSeconds(attackTime);
    isAttackAble = true;
}

void ArmiesBattleFieldControl::Fire(ZombieBattleFieldControl& zombie, int direction) {
    if (!weaponManager) return;
    const auto [shot, isCrit] = RollDamage(damage, critRate, critCoeff, Random::Value());
    Node* muzzle = nullptr;
    if (!bulletPos.empty())
        muzzle = bulletPos[std::clamp(direction, 0, static_cast<int>(std::ssize(bulletPos)) - 1)].Get();
    Vec2 start = muzzle ? muzzle->WorldPosition() : node().WorldPosition();
    // The flip turns only the picture, so the muzzle is mirrored across the body here: with the
    // body at x 2, a muzzle at 2.5 fires from 1.5.
    if (muzzle && body && body->flipX) start.x = 2 * body->node().WorldPosition().x - start.x;
    const Vec2 aim = zombie.AimPoint();
    weaponManager->AttackZombie(&zombie, shot, isCrit, [start, aim](BulletControl& bullet) {
        bullet.node().SetWorldPosition(start);
        const Vec2 delta = aim - start;
        const float angle = AngleFromUp(delta);
        // The sign brings back the side that AngleFromUp drops: (1, 1) turns the bullet by -45 and
        // (-1, 1) by 45.
        bullet.node().rotation = delta.x > 0 ? -angle : angle;
    });
}

void ArmiesBattleFieldControl::PlayIdle(int direction) {
    if (!body) return;
    FrameList frames = GetListSprite(STATEARMY::IDLE, direction);
    if (frames.empty()) return;
    // Idle and attack share one handle, so that only one of them writes the body's sprite.
    animation_.Stop();
    animation_ = PlayFrames(*body, std::move(frames), kArmyFramesPerSecond, true, *this, {.isUsingUnscaleTime = false});
}

}  // namespace wk
