// The rival of a hunt match, played by the game: it shoots the same zombies as the player, and haggles over the stake
// of an arena match.
#pragma once

#include "engine/core/component.hpp"
#include "engine/math/geometry.hpp"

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
    static constexpr float kAnswerDelay = 2;  // before every answer to the player's stake

    Ref<Node> bullet;
    Ref<HuntedZombieControl> currentZombie;
    int rewardMax = 0;   // the highest stake option it can afford in this match
    bool isBet = false;  // it has proposed a stake in this match

    void OnInitGame();
    void OnStartGame();
    // No new shot; a bullet in flight still lands.
    void OnEndGame(bool isWin);

    // Its own proposal, 2 s after the bet panel opens or the player withdraws.
    void Bet();
    // Its answer to the player's proposal, 2 s later.
    void OnUserChooseRewardBet(int order);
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
};

}  // namespace wk
