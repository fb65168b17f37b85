/*
 * Plays the rival of a hunt match. Scene events start and stop a loop that shoots at random
 * intervals, and arena events make it propose a stake or answer the player's. A shot's outcome is
 * settled by draws when it is fired, but takes effect through the landing callback when the bullet
 * arrives. The loop and the stake answers are tasks, stopped by StopAllTasks, while the bullet
 * flies by a tween that has to be killed separately.
 */
#include "worldmap/hunt/competitor/zombie_hunt_competitor_control.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "city/assets/user_asset_manager.hpp"
#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/motions.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/audio/music_global.hpp"
#include "ui/kit/basics.hpp"
#include "ui/kit/layers.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"
#include "worldmap/hunt/gun/gun_hunt_zombie_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {
namespace {

// Out of 100, so that a weight of 0 never wins and a draw of exactly 100 cannot happen.
float RandomRate() { return Random::Range(0.0f, 100.0f); }

}  // namespace

float ZombieHuntCompetitorControl::HitChance(GameMode mode) {
    switch (mode) {
        case GameMode::BettingArena: return 95;
        case GameMode::QuickMatch: return 80;
        case GameMode::PracticeMatch: return 30;
    }
    return 0;
}

// Applies to shots that already hit. In a quick match it is half the stored level, capped at 50
// from level 100 on: level 30 gives 15, which with the 80 hit chance makes 12 head shots in 100
// shots.
float ZombieHuntCompetitorControl::HeadChance(GameMode mode, int storedLevel) {
    switch (mode) {
        case GameMode::BettingArena: return 70;
        case GameMode::QuickMatch: return std::min(ToFloat(storedLevel) * 0.5f, 50.0f);
        case GameMode::PracticeMatch: return 0;
    }
    return 0;
}

// Walks the weights, taking each off the draw until the rest falls inside one. A draw of 35 passes
// the 0 and the 30, leaving 5, which is under 50, so the limit is option 2.
int ZombieHuntCompetitorControl::RewardMaxFor(float rate) {
    int option = 0;
    for (const float weight : kRewardMaxWeights) {
        if (rate < weight) return option;
        rate -= weight;
        ++option;
    }
    // Reached when the draw is not below the sum of the weights; gives the last option rather than
    // an index past it.
    return option - 1;
}

void ZombieHuntCompetitorControl::OnBuild() {
    bullet = node().AddChild("bullet");
    bullet->Add<SpriteRenderer>(kit::Art("HuntArena/rival_bullet"), OnLayer(Layer::WorldOverlay));
    bullet->SetActive(false);
    muzzleFlash = node().AddChild("muzzleFlash");
    muzzleFlash->Add<SpriteRenderer>(kit::Art("HuntArena/rival_flash"), OnLayer(Layer::WorldOverlay));
    muzzleFlash->SetActive(false);
}

void ZombieHuntCompetitorControl::OnCreate() {
    ZombieHuntSceneControl::OnInitGame.Add(this, [this] { OnInitGame(); });
    ZombieHuntSceneControl::OnStartGame.Add(this, [this] { OnStartGame(); });
    ZombieHuntSceneControl::OnEndGame.Add(this, [this](bool isWin) { OnEndGame(isWin); });
    ZombieHuntBetArenaControl::OnStartBet.Add(this, [this] { Bet(); });
    ZombieHuntBetArenaControl::OnUserCancelChoice.Add(this, [this] { Bet(); });
    ZombieHuntBetArenaControl::OnUserChooseReward.Add(this, [this](int order) { OnUserChooseRewardBet(order); });
}

void ZombieHuntCompetitorControl::OnInitGame() {
    // Also drops a stake answer still waiting out its delay from the last match.
    StopAllTasks();
    isBet = false;
    currentZombie = nullptr;
    rewardMax = RewardMaxFor(RandomRate());
    // A new match starts clean, even of a bullet still flying at a zombie of the last one.
    flight.Kill();
    // Forgotten without being called, so the old shot hits nothing. FireBullet, in contrast, calls
    // it early.
    landing = {};
    bullet->SetActive(false);
}

void ZombieHuntCompetitorControl::OnStartGame() {
    // Keeps a single shooting loop even if the event comes twice.
    StopAllTasks();
    Start(RepeatShootIE());
}

void ZombieHuntCompetitorControl::OnEndGame(bool /*isWin*/) { StopAllTasks(); }

Task ZombieHuntCompetitorControl::RepeatShootIE() {
    for (;;) {
        // Waits before the first shot too, so the rival never fires at the very start. The loop
        // has no end of its own and runs until StopAllTasks.
        co_await RealSeconds(Random::Range(kMinShotGap, kMaxShotGap));
        Shoot();
    }
}

void ZombieHuntCompetitorControl::Shoot() {
    const std::vector<HuntedZombieControl*> zombies = ZombieHuntWorldSpace::Instance->ZombiesInPlay();
    if (zombies.empty()) return;
    // Stays on one zombie until it dies or is gone, then picks another at random from those in
    // play.
    if (!currentZombie || currentZombie->IsDead())
        currentZombie = zombies[static_cast<std::size_t>(Random::Range(0, static_cast<int>(zombies.size())))];

    // The callbacks hold their own reference, so a later change of currentZombie does not redirect
    // a shot in flight. They test it because the zombie may be gone on arrival.
    const Ref<HuntedZombieControl> target = currentZombie;
    const GameMode mode = ZombieHuntSceneControl::gameMode;
    if (RandomRate() < HitChance(mode)) {
        const int storedLevel = UserAssetManager::Instance->data.level;
        if (RandomRate() < HeadChance(mode, storedLevel)) {
            // The bullet flies to where the head is now. The hit still counts if the zombie has
            // moved meanwhile, since nothing is measured on landing.
            FireBullet(target->head->node().WorldPosition(), [target] {
                if (target) target->OnHitHead(false);
            });
        } else {
            FireBullet(target->body->node().WorldPosition(), [target] {
                if (target) target->OnHitBody(false);
            });
        }
        return;
    }
    // A miss lands up to 0.5 units off on each axis and only raises smoke, even if the point
    // happens to lie on a zombie.
    const Vec2 at = target->node().WorldPosition() +
                    Vec2{Random::Range(-kMissSpread, kMissSpread), Random::Range(-kMissSpread, kMissSpread)};
    FireBullet(at, [at] {
        if (GunHuntZombieControl::Instance) GunHuntZombieControl::Instance->PlaySmokeEffect(at);
    });
}

void ZombieHuntCompetitorControl::FireBullet(Vec2 position, Action onDone) {
    PlaySound("shot_soldier1");
    // The flash at its post tells the player where the shot came from.
    muzzleFlash->SetActive(true);
    Tweens::Kill(*muzzleFlash);
    tween::Scale(*muzzleFlash, 1.4f, kFlashSeconds).OnComplete(this, [this] {
        muzzleFlash->SetActive(false);
        muzzleFlash->SetScale(1);
    });
    // One bullet picture: a shot still flying lands at once rather than being lost.
    if (flight.IsActive()) {
        flight.Kill();
        // The slot is emptied before the call, so each landing runs once. This must happen before
        // the new shot's callback is stored below.
        Call(std::exchange(landing, {}));
    }
    Node& shot = *bullet;
    const Vec2 from = node().WorldPosition();
    const Vec2 path = position - from;
    shot.SetWorldPosition(from);
    shot.rotation = Degrees(std::atan2(path.y, path.x));
    shot.SetActive(true);
    landing = std::move(onDone);
    // Duration is distance over speed, so 30 units take 0.5 s, and linear easing keeps the speed
    // even.
    flight = tween::Move(shot, tween::Space::World, position, path.Length() / kBulletSpeed)
                 .SetEase(Ease::Linear)
                 .OnComplete(this, [this] {
                     bullet->SetActive(false);
                     Call(std::exchange(landing, {}));
                 });
}

// The stake

void ZombieHuntCompetitorControl::Bet() { Restart(betCorou, BetIE()); }

Task ZombieHuntCompetitorControl::BetIE() {
    co_await RealSeconds(kAnswerDelay);
    // Set only after the delay: a proposal dropped while waiting does not count. From here until
    // the next match the rival accepts whatever the player asks.
    isBet = true;
    // The upper bound is exclusive, so the + 1 lets the rival propose its own limit: with
    // rewardMax 2 it picks 0, 1 or 2.
    PressReadyBtn(Random::Range(0, rewardMax + 1));
}

void ZombieHuntCompetitorControl::OnUserChooseRewardBet(int order) {
    Restart(betCorou, AnswerIE(order, order == rewardMax));
}

Task ZombieHuntCompetitorControl::AnswerIE(int order, bool isMax) {
    co_await RealSeconds(kAnswerDelay);
    ZombieHuntBetArenaControl& arena = *ZombieHuntBetArenaControl::Instance;
    // With a limit of 2 and no proposal made yet, a stake of 2 is taken outright, while a stake of
    // 1 is taken 45 times in 100 and otherwise answered with a proposal of 2.
    if (isBet || isMax || RandomRate() < kAcceptChance) {
        arena.ChooseRewardDone(order);
    } else {
        PressReadyBtn(rewardMax);
    }
}

void ZombieHuntCompetitorControl::PressReadyBtn(int order) {
    ZombieHuntBetArenaControl::Instance->CompetitorPropose(order);
}

}  // namespace wk
