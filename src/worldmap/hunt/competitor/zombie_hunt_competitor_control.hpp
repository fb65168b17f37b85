// The rival of a hunt match, played by the game: it shoots the same zombies as the player, and haggles over the stake
// of an arena match.
#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/math/geometry.hpp"
#include "engine/tween/tween.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

namespace wk {

class HuntedZombieControl;
class Node;

// On the node its shots start from; it builds its own bullet.
class ZombieHuntCompetitorControl : public Singleton<ZombieHuntCompetitorControl> {
public:
    static constexpr float kBulletSpeed = 60;  // world units a second
    static constexpr float kMinShotGap = 1.2f;
    static constexpr float kMaxShotGap = 3;
    static constexpr float kMissSpread = 0.5f;
    static constexpr float kFlashSeconds = 0.1f;
    static constexpr float kAnswerDelay = 2;    // before every answer to the player's stake
    static constexpr float kAcceptChance = 45;  // of taking a stake below its limit, when it has not proposed
    // Of its stake limit being option 0 to 3, out of 100.
    static constexpr std::array<float, 4> kRewardMaxWeights{0, 30, 50, 20};

    // Out of 100: how often a shot hits, and how often a hit takes the head.
    static float HitChance(GameMode mode);
    static float HeadChance(GameMode mode, int storedLevel);
    // The stake limit for a draw in [0, 100).
    static int RewardMaxFor(float rate);

    Ref<Node> bullet;
    Ref<Node> muzzleFlash;
    Ref<HuntedZombieControl> currentZombie;
    int rewardMax = 0;   // the highest stake option it can afford in this match
    bool isBet = false;  // it has proposed a stake in this match

    void OnInitGame();
    void OnStartGame();
    // No new shot; a bullet in flight still lands.
    void OnEndGame(bool isWin);

    // Its own proposal, 2 s after the bet panel opens or the player withdraws. A new cause drops a pending answer.
    void Bet();
    // Its answer to the player's proposal, 2 s later.
    void OnUserChooseRewardBet(int order);
    // Proposes `order`: the player may take it.
    void PressReadyBtn(int order);

    void Shoot();
    // Flies by a tween of its own, so stopping the competitor's tasks does not stop a shot in flight.
    void FireBullet(Vec2 position, Action onDone);

private:
    void OnBuild() override;
    void OnCreate() override;

    Task RepeatShootIE();
    Task BetIE();
    Task AnswerIE(int order, bool isMax);

    TaskHandle betCorou;
    Tween flight;
    Action landing;  // what the bullet in flight does when it arrives
};

}  // namespace wk
