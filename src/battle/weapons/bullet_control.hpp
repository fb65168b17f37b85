// A bullet and its hit: a single hit, a rocket that blasts a circle and leaves a crater, an effect on its target, and
// an area effect.
#pragma once

#include "battle/weapons/weapon.hpp"

namespace wk {

class CircleCollider;
class Collider;
class SpriteRenderer;

class BulletControl : public Component {
public:
    // Blasts meet only zombies' bodies.
    static constexpr int kBlastLayer = 11;

    WeaponType weapon = WeaponType::Weapon1;
    int idBullet = 0;  // its flight frames in the shared bank
    Ref<SpriteRenderer> bulletSpriteRend;
    int damage = 0;
    bool isCrit = false;

    virtual void SetupBulllet(int damage, bool isCrit, WeaponType weapon);
    virtual void AttackTarget(ZombieBattleFieldControl* target, Action onDone) = 0;

protected:
    void OnBuild() override;
    void OnDestroy() override;
    // Kinds 2 and 4: a zombie inside the blast as it lands is hit once.
    void HitInCircle(Collider& other);
    // The circle is on for one physics step: long enough to find what it covers, and too short to cost the steps
    // of the whole explosion.
    void Blast(CircleCollider& blast, float radius);
    // Loops the flight frames.
    void PlayFlight();

    TaskHandle flight_;
};

class BulletControl1 : public BulletControl {
public:
    void SetupBulllet(int damage, bool isCrit, WeaponType weapon) override;
    void AttackTarget(ZombieBattleFieldControl* target, Action onDone) override;
};

class BulletControl2 : public BulletControl {
public:
    float timeFadeHole = 1;
    float rangeDamage = 1;
    int idExplosive = 0;
    Ref<SpriteRenderer> explosiveSpriteRend;
    Ref<SpriteRenderer> holeSpriteRend;
    Ref<CircleCollider> blast;

    void SetupBulllet(int damage, bool isCrit, WeaponType weapon) override;
    void AttackTarget(ZombieBattleFieldControl* target, Action onDone) override;
    // None for an explosion without one.
    static const char* ImpactSound(int idExplosive);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Task ExplodeIE(Ref<BulletControl2> self, Action onDone);
};

class BulletControl3 : public BulletControl {
public:
    Ref<SpriteRenderer> effectSpriteRend;
    int idEffect = 0;
    int frameDamage = 0;

    void SetupBulllet(int damage, bool isCrit, WeaponType weapon) override;
    void AttackTarget(ZombieBattleFieldControl* target, Action onDone) override;

private:
    static Task StrikeIE(Ref<BulletControl3> self, Ref<ZombieBattleFieldControl> target, Action onDone);
};

class BulletControl4 : public BulletControl {
public:
    Ref<SpriteRenderer> effectSpriteRend;
    int idEffect = 0;
    float rangeDamage = 1;
    Ref<CircleCollider> blast;

    void SetupBulllet(int damage, bool isCrit, WeaponType weapon) override;
    void AttackTarget(ZombieBattleFieldControl* target, Action onDone) override;

protected:
    void OnCreate() override;

private:
    static Task AreaIE(Ref<BulletControl4> self, Action onDone);
};

}  // namespace wk
