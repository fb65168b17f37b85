// One zombie of a battle: it walks at the wall, hits it, takes bullets and dies. Pooled by kind, never destroyed
// during a battle.
#pragma once

#include <string>

#include "battle/data/round_data.hpp"
#include "battle/data/zombies_stats.hpp"
#include "engine/core/component.hpp"
#include "engine/physics/collider.hpp"

namespace wk {

class SpriteRenderer;
class ZombieBattleFieldGeneral;

WK_ENUM(STATEZOMBIE, IDLE, ATTACK, MOVE, DIE)

class ZombieBattleFieldControl : public Component {
public:
    static constexpr float kNormalScale = 2;
    static constexpr float kLargeScale = 3;  // big ones and bosses
    static constexpr float kFramesPerSecond = 12;
    static constexpr float kUpdateOrderSeconds = 1;
    // Physics layers: a body meets only the wall and blasts, and a range circle only the wall.
    static constexpr int kBodyLayer = 8;
    static constexpr int kRangeLayer = 9;

    // A tap on a zombie: the scene opens its profile.
    static inline Event<ZombieBattleFieldControl&> OnClickZombie;

    Ref<SpriteRenderer> body;
    Ref<Collider> bodyCollider;
    // The ring under a boss.
    Ref<SpriteRenderer> aura;
    Ref<ZombieBattleFieldGeneral> general;
    // The frame of the attack on which the hit lands: early, so that at triple speed it still comes.
    int frameDamage = 2;

    // From its set-up until its death; bullets hit only a zombie on the map, so none dies twice.
    bool IsOnMap() const { return isOnMap; }
    // Where units aim.
    Vec2 Position() const { return node().WorldPosition(); }
    // Where a bullet should land: the middle of the figure rather than its feet.
    Vec2 AimPoint() const;

    int Id() const { return id; }
    int Level() const { return level; }
    ZombieSize Size() const { return size; }
    const std::string& NameZombie() const { return nameZombie; }
    int Hp() const { return hp; }
    int TotalHp() const { return totalHp; }
    int Damage() const { return damage; }
    int Armor() const { return armor; }
    int MoveSpeed() const { return moveSpeed; }
    int AttackSpeed() const { return attackSpeed; }
    int CritRate() const { return critRate; }
    float CritCoeff() const { return critCoeff; }
    float AttackTime() const { return attackTime; }
    // Stores the health of a zombie on the map; 0 or less kills it.
    void SetHp(int value);

    // A bullet's hit: at least 1 through the armour. The number shown is the damage as fired.
    void BeAttacked(int damage, bool isCrit);
    // One hit on the wall: a critical one adds critCoeff percent.
    int GetDamage() const;
    static int LossThroughArmor(int damage, int armor) { return damage > armor ? damage - armor : 1; }

    void SetupZombie(const BasicDataZombie& dataZombie);
    virtual ZombieType TypeOfZombie() const = 0;
    // Its own collider, tagged "Enemies", or the range circle: from either to the zombie.
    static ZombieBattleFieldControl* Of(const Collider& collider);

    // Called by its colliders' relays.
    void OnTouchWall(Collider& other);

protected:
    void OnBuild() override;
    void OnCreate() override;
    void OnLateUpdate() override;
    virtual void SetupBaseStats(const BasicDataZombie& dataZombie);
    virtual void DamageWall();
    // Off while it batters the wall: it stays put, and a contact every step would only say so again.
    virtual void SenseWall(bool isOn);

private:
    friend class ZombieBattleFieldManager;

    void HitWall();
    Task AttackLoopIE();
    Task RunZombieIE();
    void Die();
    void PlayAnimation(STATEZOMBIE state, Action onDone = {});
    void OnClickBody();
    void ReturnToPool();
    void RefreshOrder();

    bool isOnMap = false;
    bool isAttacking = false;
    int id = 0;
    std::string nameZombie;
    int damage = 0;
    int hp = 0;
    int totalHp = 0;
    int armor = 0;
    int moveSpeed = 0;
    int attackSpeed = 0;
    int critRate = 0;
    float critCoeff = 0;
    float attackTime = 1;
    int level = 0;
    ZombieSize size = ZombieSize::normal;
    TaskHandle animation;
    TaskHandle walk;
    TaskHandle attackLoop;
    float timer = 0;
};

class ZombieMelleBattleField : public ZombieBattleFieldControl {
public:
    ZombieType TypeOfZombie() const override { return ZombieType::melle; }
};

// Stops as soon as its range circle meets the wall; its hits land on the wall directly.
class ZombieRangeBattleField : public ZombieBattleFieldControl {
public:
    Ref<CircleCollider> attackRangeColli;
    int attackRange = 0;

    ZombieType TypeOfZombie() const override { return ZombieType::range; }

protected:
    void OnBuild() override;
    void OnCreate() override;
    void SetupBaseStats(const BasicDataZombie& dataZombie) override;
    void SenseWall(bool isOn) override;
};

}  // namespace wk
