// The zombies of a rescue map. Each looks along a sight line ahead, acts while it meets a target, and counts in the
// map's living enemies until it dies.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rescue/people/hero_rescue_person.hpp"

namespace wk {

class HeroRescueEnermy : public HeroRescuePerson {
public:
    enum class AnimType { Idle = 0, Walk = 1, Att = 2, Die = 3 };
    static constexpr float kSightReach = 8;
    static constexpr float kWalkSpeed = 3;
    static constexpr float kBiteDelay = 0.5f;

    // What tells the four kinds apart.
    struct Kind {
        std::string_view rig;
        std::string_view tag;                // its zones'
        std::vector<int> sight;              // layers that hold a target
        std::vector<std::string_view> turn;  // tags its attack zone turns it towards
        bool diesInLava = true;
        bool walks = false;
        Vec2 size{0.9f, 1.6f};
        float imageScale = 1;
    };

    AnimType currentAnim = AnimType::Idle;
    bool isAtking = false;
    Ref<ColliControl> atkCheck;
    Ref<Node> centerPoint;
    Ref<Node> endPoint;
    std::uint32_t trackedLayer = 0;  // what the sight line can hit
    bool isTrackPlayer = false;

    void OnHeadTouch(Collider& other) override;
    void OnBodyTouch(Collider& other) override;
    void Dead() override;

    // Stands still and cancels a bite or shot under way.
    void StopMoveAction();
    virtual void StartAbleAtk() {}
    virtual void StopAbleAtk() {}
    void ChangeDir(bool isLeft);
    void PlayAnim(AnimType type);

protected:
    const Kind& kind_;

    explicit HeroRescueEnermy(const Kind& kind) : kind_(kind) {}

    void BuildEnemy(bool facesLeft);
    // The kind's positions that follow its facing: a muzzle, a sight start.
    virtual void OnTurned(bool /*isLeft*/) {}
    virtual void OnCompleteEvent(std::string_view animation);
    // Set after the base's, every physics step.
    virtual void OnPhysicsStep();
    bool Sees(int layer) const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Look();
    void OnAtkZone(Collider& other);
};

// Walks up to its prey and bites it.
class HeroRescueWalker : public HeroRescueEnermy {
public:
    void StartAbleAtk() override;
    void StopAbleAtk() override;
    void AtkCharacter(HeroRescuePerson& character);
    void OnBodyTouch(Collider& other) override;

protected:
    HeroRescueWalker(const Kind& kind, std::vector<std::string_view> bites)
        : HeroRescueEnermy(kind), bites_(std::move(bites)) {}
    void OnPhysicsStep() override;

private:
    std::vector<std::string_view> bites_;
};

class HeroRescueAnimalZombie : public HeroRescueWalker {
public:
    HeroRescueAnimalZombie();
    static HeroRescueAnimalZombie& Build(Node& node, bool facesLeft);
};

class HeroRescueMelleZombie : public HeroRescueWalker {
public:
    HeroRescueMelleZombie();
    static HeroRescueMelleZombie& Build(Node& node, bool facesLeft);
};

// Stands and fires bursts of up to three bullets.
class HeroRescueRangeZombie : public HeroRescueEnermy {
public:
    static constexpr int kMaxBullets = 3;
    static constexpr float kBulletSpeed = 10;

    Ref<Node> bulletTrans;
    std::vector<Ref<Body>> bullets;
    std::array<bool, kMaxBullets> isBulletTeleporting{};
    Vec2 lastBulletV;

    HeroRescueRangeZombie();
    static HeroRescueRangeZombie& Build(Node& node, bool facesLeft, int bulletCount);

    void StartAbleAtk() override { AtkCharacter(); }
    void AtkCharacter();
    void OnBulletTouchSmt(Collider& other, int bulletOrder);

private:
    void OnTurned(bool isLeft) override;
    void OnCompleteEvent(std::string_view animation) override;
    Task BurstIE();
};

// Stands and spits one fireball at a time; lava does not hurt it.
class HeroRescueDragonZombie : public HeroRescueEnermy {
public:
    static constexpr float kFireballSpeed = 20;

    Ref<Node> bulletTrans;
    Ref<Body> bullets;
    bool isBulletTeleporting = false;
    Vec2 lastBulletV;

    HeroRescueDragonZombie();
    static HeroRescueDragonZombie& Build(Node& node, bool facesLeft);

    void StartAbleAtk() override { AtkCharacter(); }
    void AtkCharacter();
    void OnBulletTouchSmt(Collider& other);

private:
    void OnTurned(bool isLeft) override;
    Task FireIE();
};

}  // namespace wk
