// Runs a hunt match: prepares the yard, fast-starts a quick match, counts both sides' points and decides the end.
#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/serial/describe.hpp"

namespace wk {

WK_ENUM(GameMode, BettingArena, QuickMatch, PracticeMatch)

// One side's score in the match that is running.
struct PlayerInfor {
    static constexpr int kHeadShotPoints = 100;
    static constexpr int kBodyKillPoints = 30;

    int point = 0;
    int killed = 0;
    int headshot = 0;

    void SetDefaultValue() { *this = {}; }
};

class ZombieHuntSceneControl : public Singleton<ZombieHuntSceneControl> {
public:
    static constexpr int kOfflineLossSeconds = 10;

    static inline Event<> OnInitScene;  // once, as the scene starts
    static inline Event<> OnInitGame;   // at every preparation
    static inline Event<> OnStartGame;
    static inline Event<bool> OnEndGame;  // isWin

    // Set from the start to the end of a match, and cleared on leaving or preparing, so that a stale one never ends
    // the next match.
    static inline bool isHunting = false;
    static inline GameMode gameMode = GameMode::QuickMatch;

    PlayerInfor userInfor;
    PlayerInfor competitorInfor;
    bool isLostByAbsence = false;    // the last match ended while the player was away
    std::vector<Sprite> zombieDead;  // the burst over a dying zombie
    std::vector<Sprite> beAttacked;  // the splash of a body hit

    // Waits for the zombies' pictures, resets the scores and raises `OnInitGame`; then, unless told otherwise, starts a
    // quick match against the hunt dialog's competitor.
    void InitGame(bool isFastStart = true);
    // A prepared match begins: the gun unlocks and the competitor shoots.
    void StartGame();

    // Score events; ignored unless a match is running.
    void OnShootOnHead(bool isUser);
    void OnShootOnBody(bool isUser, bool gotKill);
    // Leaves for the scene the player came from.
    static void ExitScene();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task InitGameIE(bool isFastStart);
    void FastStartQuickMatch();
    void CheckEndGame();
    void CheckOutGame();
};

}  // namespace wk
