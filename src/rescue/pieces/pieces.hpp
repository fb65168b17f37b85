// The rest of a rescue map's pieces: generators, gas, falling stones, switch bricks, ropes, saws, the chest and bombs.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/random.hpp"
#include "engine/math/color.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "rescue/pieces/unit.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {

// Swallows the elements of other kinds that enter it and gives out one of its own for each.
class GeneratorUnit : public ContactListener {
public:
    enum class GenerateType { lava = 0, water = 1, gem = 2 };

    GenerateType type = GenerateType::lava;
    std::array<Color, 3> iconColor{};
    std::array<std::string, 3> generatePrefabs{};  // template paths, by type
    Ref<Node> spawnTrans;
    Ref<SpriteRenderer> icon;
    // Where its elements land comes from where it stands, not from the game's chance.
    Rng rng;

    void GenerateUnit();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

// Drifts in legs of half a second, each turning up to a quarter either way, and kills the people it touches.
class GasController : public ContactListener {
public:
    static constexpr float moveSpeed = 3.0f;
    static constexpr float kLegSeconds = 0.5f;

    Ref<Body> rig;
    float flyTime = kLegSeconds;
    int currentAngle = 0;
    // Its turns come from where it starts, not from the game's chance, so a map plays the same way every time.
    Rng rng;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnStep();
};

// A small or big stone: its tag decides whom it kills; here it only travels through gates.
class FallingStoneController : public ContactListener {
public:
    bool isTeleporting = false;
    Vec2 lastBulletV;

    void OnTouchTeleport(bool is1);

protected:
    void OnTriggerEnter(Collider& other) override;
};

// A brick that the first lava or water to reach its lock takes away.
class SwitchBrick : public Component {
public:
    Ref<Node> brickObj;
    Ref<ColliControl> lockObj;
    bool isUnlock = false;

    void OnSmtTouchLockObj(Collider& colli);

protected:
    void OnStart() override;
};

// A tap on any strand takes the whole rope away, and its joints with it.
class RopeController : public Component {
public:
    std::vector<Ref<Click2dItem>> ropes;

    void OnTouchRope();

protected:
    // The strands come with the map's links, after creation.
    void OnStart() override;
};

// Springs open on the first person that touches it, and touches nothing more.
class SawTrapController : public ContactListener {
public:
    Ref<Node> obj1;
    Ref<Node> obj2;

    void Operate();
    bool IsOpen() const { return isOpen_; }

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    bool isOpen_ = false;
};

class ChestController : public ContactListener {
public:
    static inline Event<> OnChestLose;

    void SetBurnt();
    bool IsBurnt() const { return isBurnt_; }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;

private:
    bool isBurnt_ = false;
};

// Goes off on meeting the ground, a wall or a stone; the blast's own zone kills what is within its reach.
class BoomController : public Component {
public:
    static constexpr std::uint32_t kSetOffLayers = (1u << 8) | (1u << 12) | (1u << 13);
    static constexpr float kBlastDrop = 0.65f;
    static constexpr float kFps = 24;
    static constexpr int kLastFrame = 20;

    Ref<ColliControl> boom;
    Ref<SpriteRenderer> explosiveEff;
    std::vector<Sprite> boomSprites;

    void OnBoomTouchWall(Collider& colli);
    void Explosive();
    bool HasExploded() const { return hasExploded_; }

protected:
    void OnCreate() override;

private:
    bool hasExploded_ = false;
};

}  // namespace wk
