/*
 * Bullets pass between two lists, idle and flying. AttackZombie takes the idle bullet at the
 * front, MoveBullet flies it, AttackTarget lands it and ReturnBullet puts it at the back of the
 * idle list. Each step hands the next one on as a callback, so a MoveBullet that never calls
 * onDone would keep its bullet out of the pool.
 */
#include "battle/weapons/weapon.hpp"

#include <algorithm>

#include "battle/weapons/bullet_control.hpp"
#include "battle/zombies/zombie_battle_field_control.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/motions.hpp"

namespace wk {
namespace {

// Speeds below 1 count as 1, which rules out a division by zero: 12 units take 3 seconds at speed
// 4 and 12 seconds at speed 0.
float FlightSeconds(Vec2 from, Vec2 to, int speed) { return Distance(from, to) / ToFloat(std::max(speed, 1)); }

Tween GameTimeLinear(Tween tween) { return tween.SetRealTime(false).SetEase(Ease::Linear); }

}  // namespace

void Weapon::OnBuild() {
    listAvailableBulletTrans = &node().AddChild("idle bullets");
    // Idle bullets wait under an inactive node, so changing the parent is enough to take them out
    // of play or bring them back.
    listAvailableBulletTrans->SetActive(false);
}

// The count is the size the idle list should reach, not the number to add: with 5 idle,
// Reserve(12) makes 7. Bullets in flight are not counted, and without a maker nothing happens.
void Weapon::Reserve(int count) {
    while (static_cast<int>(std::ssize(availBulletList)) < count && bulletTemplate)
        availBulletList.push_back(&bulletTemplate(*listAvailableBulletTrans));
}

void Weapon::AttackZombie(ZombieBattleFieldControl* target, int damage, bool isCrit, const SetupBullet& setupBullet) {
    // Bullets destroyed elsewhere leave empty references, which must go before front() is used.
    std::erase_if(availBulletList, [](const Ref<BulletControl>& bullet) { return !bullet; });
    if (availBulletList.empty()) Reserve(1);
    // Still empty means that there is no maker, and the shot is dropped.
    if (availBulletList.empty()) return;
    Ref<BulletControl> bullet = availBulletList.front();
    availBulletList.erase(availBulletList.begin());
    currentBulletList.push_back(bullet);
    Node& flying = bullet->node();
    flying.SetParent(bulletTrans ? *bulletTrans : node());
    flying.rotation = 0;
    bullet->SetupBulllet(damage, isCrit, weaponType);
    // Runs after SetupBulllet, so the caller's placement has the last word, and before MoveBullet,
    // which may start from the bullet's present position.
    if (setupBullet) setupBullet(*bullet);
    Ref<ZombieBattleFieldControl> aimed = target;
    MoveBullet(*bullet, target, WhileAlive(this, [this, bullet, aimed] {
        if (!bullet) return;
        bullet->AttackTarget(aimed.Get(), WhileAlive(this, [this, bullet] {
                                 if (bullet) ReturnBullet(*bullet);
                             }));
    }));
}

void Weapon::ReturnBullet(BulletControl& bullet) {
    std::erase_if(currentBulletList, [&](const Ref<BulletControl>& b) { return !b || b.Get() == &bullet; });
    // A bullet listed twice could be handed to two shots at once.
    if (std::ranges::any_of(availBulletList, [&](const Ref<BulletControl>& b) { return b.Get() == &bullet; })) return;
    bullet.node().SetParent(*listAvailableBulletTrans);
    availBulletList.push_back(&bullet);
}

void Weapon1::MoveBullet(BulletControl& bullet, ZombieBattleFieldControl* target, Action onDone) {
    Node& node = bullet.node();
    // Without a target the bullet flies to where it already is and so lands on the spot.
    const Vec2 to = target ? target->AimPoint() : node.WorldPosition();
    GameTimeLinear(tween::Move(node, tween::Space::World, to, FlightSeconds(node.WorldPosition(), to, bulletSpeed)))
        .OnComplete(&bullet, std::move(onDone));
}

void Weapon1::KillBulletTweens(BulletControl& bullet) { Tweens::Kill(bullet.node()); }

void Weapon2::MoveBullet(BulletControl& bullet, ZombieBattleFieldControl* target, Action onDone) {
    Node& node = bullet.node();
    // Aims at the zombie's ground position, where Weapon1 aims at the middle of the figure.
    const Vec2 to = target ? target->Position() : node.WorldPosition();
    const float seconds = FlightSeconds(node.WorldPosition(), to, bulletSpeed);
    node.rotation = 0;
    GameTimeLinear(tween::Jump(node, to, forceJumpBullet, 1, seconds)).OnComplete(&bullet, std::move(onDone));
}

void Weapon2::KillBulletTweens(BulletControl& bullet) { Tweens::Kill(bullet.node()); }

void Weapon3::MoveBullet(BulletControl& bullet, ZombieBattleFieldControl* /*target*/, Action onDone) {
    Node& node = bullet.node();
    // With an end missing there is no flight, but onDone must still run so that the bullet hits
    // and returns to the pool.
    if (!bulletPos || !targetPos) {
        if (onDone) onDone();
        return;
    }
    node.SetScale(1);
    node.SetWorldPosition(bulletPos->WorldPosition());
    const float seconds = FlightSeconds(bulletPos->WorldPosition(), targetPos->WorldPosition(), bulletSpeed);
    if (bullet.bulletSpriteRend) {
        Node& sprite = bullet.bulletSpriteRend->node();
        // The picture shrinks from double to normal size on the way. Only the sprite's node is
        // scaled, so the bullet's own node keeps its scale of 1.
        sprite.SetScale(2);
        GameTimeLinear(tween::Scale(sprite, 1, seconds));
    }
    GameTimeLinear(tween::Move(node, tween::Space::World, targetPos->WorldPosition(), seconds))
        .OnComplete(&bullet, std::move(onDone));
}

void Weapon3::KillBulletTweens(BulletControl& bullet) {
    Tweens::Kill(bullet.node());
    // The shrinking runs on the sprite's node, which the kill on the bullet's node does not name.
    if (bullet.bulletSpriteRend) Tweens::Kill(bullet.bulletSpriteRend->node());
}

}  // namespace wk
