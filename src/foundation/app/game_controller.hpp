// Starts the game, sees it through focus changes and pauses, and resets it on request.
#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"

namespace wk {

class GameController : public Singleton<GameController> {
public:
    // The records have been replaced by a new game's.
    static inline Event<> OnResetLocalGame;
    // The clock has been anchored anew and `WorldClockManager::offlineSecond` is known: at sign-in and after a resume.
    static inline Event<> OnBackToTheGame;

    // Each scene counts its own starts, so 1 means the first entry.
    static inline int timesAtLoginScene = 0;
    static inline int timesAtMainMenuScene = 0;
    // The installed version is newer than the one the database announces.
    static inline bool isTestGame = false;

    static constexpr Color notEnoughMoneyColorBtn{0.3f, 0.3f, 0.3f, 1};
    static constexpr Color textColor{1, 0.86f, 0.61f, 1};  // of a price the player can pay
    static constexpr std::string_view operatingSystem = "android";

    // A new game that belongs to nobody.
    static void DeleteLocalDataAndState();
    // A new game for the same account.
    static void ResetLocalDataAndState();
    static void ResetGameStage() { timesAtMainMenuScene = 0; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnServerTimeKnown();
    void OnFocus(bool hasFocus);
    void OnResume();
};

}  // namespace wk
