// The battle scene's own state: whether the battle runs, its speed, the opening, and the two moments everything else
// hangs on.
#pragma once

#include <array>
#include <vector>

#include "battle/data/round_data.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace wk {

class BattleFieldControl : public Singleton<BattleFieldControl> {
public:
    static constexpr int kBulletKinds = 6;
    static constexpr int kExplosionKinds = 4;
    static constexpr int kNormalSpeed = 1;
    static constexpr int kFastSpeed = 3;
    // Packs and the environment that have not come by then never will: the battle gives up and goes to the map.
    static constexpr float kMostWaitSeconds = 20;

    // Once the opening is over and the battle runs.
    static inline Event<> OnStartGame;
    // Raised through EndGame only, so that a battle ends once: a bullet killing the last zombie after the wall fell
    // must not announce a second end.
    static inline Event<bool> OnEndGame;

    // False while the scene is built and during the opening; cleared when the result arrives. Every unit reads it
    // before it acts.
    static inline bool isGameRunning = false;

    // The zombies call it with true, the wall with false; only the first call of a battle reaches OnEndGame.
    static void EndGame(bool isWin) {
        if (isGameEnded_) return;
        isGameEnded_ = true;
        OnEndGame(isWin);
    }
    static bool IsGameEnded() { return isGameEnded_; }
    // A new battle: the scene calls it as it is created.
    static void ResetGameEnd() {
        isGameEnded_ = false;
        isGameRunning = false;
    }

    // Any dialog freezes the battle; the last one closing restores the stored speed.
    static void PauseGame();
    static void UnPauseGame();
    // Stores 3 or 1 as the player's battle speed and runs at it (unless a dialog holds the battle still).
    static void ChangeSpeed(bool isSpeedUp);
    static bool IsSpeedUp();

    // Puts the saved line-up on the field: the tanks, then the wall's values, then the soldiers. `onDone` when the
    // first soldier is ready, or at once without soldiers. An entry naming no kind is skipped.
    void SpawnArmies(Action onDone);

    // The round being fought; a level without a row never gets here.
    RoundData roundData;

    // Shared by every unit, bullet and zombie of the scene.
    std::vector<Sprite> zombieDead;
    std::vector<Sprite> beAttacked;
    std::vector<Sprite> summon;
    std::array<std::vector<Sprite>, kBulletKinds> bulletSprite;
    std::array<std::vector<Sprite>, kExplosionKinds> explosionSprite;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task OpeningIE();
    void LoadSpriteBanks();
    Task GiveUpIE(const char* why);

    static inline bool isGameEnded_ = false;
};

}  // namespace wk
