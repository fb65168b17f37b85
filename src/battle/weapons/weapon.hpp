// Turns one attack into a pooled bullet that flies and then hits: straight, in an arc, or to a fixed point.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/template.hpp"

namespace wk {

class BulletControl;
class Node;
class ZombieBattleFieldControl;

enum class WeaponType { Weapon1, Weapon2, Weapon3 };

class Weapon : public Component {
public:
    using SetupBullet = std::function<void(BulletControl&)>;
    // Makes one bullet of the kind this weapon fires, under the node it is given.
    using BulletMaker = std::function<BulletControl&(Node& parent)>;

    Ref<Node> bulletTrans;  // where bullets fly
    Ref<Node> listAvailableBulletTrans;
    std::vector<Ref<BulletControl>> availBulletList;
    std::vector<Ref<BulletControl>> currentBulletList;
    BulletMaker bulletTemplate;
    int bulletSpeed = 0;  // world units a second
    WeaponType weaponType = WeaponType::Weapon1;

    // The gun passes no target; a unit passes one and a set-up that places and turns the bullet.
    void AttackZombie(ZombieBattleFieldControl* target, int damage, bool isCrit, const SetupBullet& setupBullet = {});
    // The end point is taken now: a target that moves or dies meanwhile is not followed. Game time.
    virtual void MoveBullet(BulletControl& bullet, ZombieBattleFieldControl* target, Action onDone) = 0;

    // Fills the pool up front, so that no shot allocates once the battle runs.
    void Reserve(int count);

protected:
    explicit Weapon(WeaponType type) : weaponType(type) {}
    void OnBuild() override;

private:
    void ReturnBullet(BulletControl& bullet);
};

class Weapon1 : public Weapon {
public:
    Weapon1() : Weapon(WeaponType::Weapon1) {}
    void MoveBullet(BulletControl& bullet, ZombieBattleFieldControl* target, Action onDone) override;
    static void KillBulletTweens(BulletControl& bullet);
};

class Weapon2 : public Weapon {
public:
    float forceJumpBullet = 1.5f;

    Weapon2() : Weapon(WeaponType::Weapon2) {}
    void MoveBullet(BulletControl& bullet, ZombieBattleFieldControl* target, Action onDone) override;
    static void KillBulletTweens(BulletControl& bullet);
};

class Weapon3 : public Weapon {
public:
    Ref<Node> bulletPos;
    Ref<Node> targetPos;

    Weapon3() : Weapon(WeaponType::Weapon3) {}
    void MoveBullet(BulletControl& bullet, ZombieBattleFieldControl* target, Action onDone) override;
    static void KillBulletTweens(BulletControl& bullet);
};

}  // namespace wk
