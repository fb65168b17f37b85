// One of the twenty zombies of a hunt match: it idles, walks diagonally, bangs on the yard's walls, and dies after two
// hit points. Both shooters hit it through `OnHitHead` and `OnHitBody`, which turn a hit into the match's score event.
#pragma once

#include <array>
#include <vector>

#include "city/ambience/direction.hpp"
#include "city/ambience/zombie_env_manager.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/physics/collider.hpp"

namespace wk {

class SpriteRenderer;
class HuntedZombieGeneral;

class HuntedZombieControl : public Component {
public:
    enum class State { Idle, Run, Break, Die };

    static constexpr int kFullHitToDead = 2;
    static constexpr float kFramesPerSecond = 12;
    static constexpr float kWalkSpeed = 0.2f;  // units a second
    static constexpr float randomPosMin = 0.5f;
    static constexpr float randomPosMax = 1.5f;
    static constexpr float updateTime = 1;  // seconds between two draw-order updates
    static constexpr int kBodyDamage = 50;
    static constexpr int kHeadDamage = 100;
    // Tags of the two hit zones, and of the yard's four walls by the way a zombie faces when it meets one.
    static constexpr const char* kHeadTag = "Head enemy";
    static constexpr const char* kBodyTag = "Body enemy";
    static constexpr std::array<const char*, 4> kWallTags{"Wall RT", "Wall RB", "Wall LT", "Wall LB"};
    // Physics layers: the zones meet the shots, and the body also the walls; nothing else meets anything.
    static constexpr int kZoneLayer = 10;
    static constexpr int kWallLayer = 11;
    static constexpr int kShotLayer = 12;

    // isUser: the player's shot. Raised only for a zombie that was alive.
    static inline Event<bool> OnShootHead;
    static inline Event<bool, bool> OnShootBody;  // isUser, gotKill

    // At the end of the death animation: the world space takes it back into its pool.
    Action onZombieDead;

    std::array<Ref<SpriteRenderer>, 2> bodySpriteRend;  // walking towards the top, towards the bottom
    Ref<Collider> head;
    Ref<Collider> body;
    Ref<HuntedZombieGeneral> general;
    int orderZombie = 0;  // which of the six sheets it wears

    // The zone's zombie, for a collider tagged as a head or a body.
    static HuntedZombieControl* Of(const Collider& zone);

    void InitZombie();
    void OnHitHead(bool isUser);
    void OnHitBody(bool isUser);
    // Leaves play without being counted.
    void OnClearZombie();
    void DoActions();

    bool IsDead() const { return currentState == State::Die; }
    State CurrentState() const { return currentState; }
    Direction CurrentDirection() const { return currentDirection; }
    int HitToDead() const { return hitToDead; }
    void SetHitToDead(int value);

protected:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;

private:
    void OnBodyTouch(Collider& other);
    void ActionOnTouchWall(Direction direction);
    void SetupDead();
    void StopAllAction();
    void SetupDirection();
    void RandomStateAndDirection();
    Vec2 RandomPos();
    void PlayAnimIdle();
    void PlayAnimWalk();
    void PlayAnimBreak();
    void PlayAnimDie();
    const EnvironmentZombieSprite::StateSprite& Frames() const;
    // Loops the frames, and takes the next action after 1 + extraCycles passes.
    void PlayCycles(const std::vector<Sprite>& frames, int extraCycles);

    Direction currentDirection = Direction::RightTop;
    int upOrDown = 0;     // 0 towards the top, 1 towards the bottom
    int rightOrLeft = 1;  // -1 to the right, 1 to the left: the sheets face left
    State currentState = State::Idle;
    int hitToDead = kFullHitToDead;
    float timer = 0;
    TaskHandle animation;
};

}  // namespace wk
