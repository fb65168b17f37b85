// The battle scene's own state: whether the battle runs, and the two moments everything else hangs on.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace wk {

class BattleFieldControl : public Singleton<BattleFieldControl> {
public:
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

private:
    static inline bool isGameEnded_ = false;
};

}  // namespace wk
