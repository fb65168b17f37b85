// A game booted into the battle scene, with the opening played or not.
#pragma once

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "support/game_test.hpp"

namespace wk {

class BattleTest : public GameTest {
protected:
    void EnterBattle(int zombieLevel = 0, int levelOfDifficult = 0) {
        Boot();
        LoadBattle(zombieLevel, levelOfDifficult);
    }
    // Level and difficulty go in before the scene loads. It returns as soon as the scene is
    // current, with the opening still to play, which leaves room to add listeners.
    void LoadBattle(int zombieLevel = 0, int levelOfDifficult = 0) {
        BattleDataManager::Instance->zombieLevel = zombieLevel;
        BattleDataManager::Instance->levelOfDifficult = levelOfDifficult;
        LoadSceneManager::LoadScene(SceneName::BattleField, false);
        ASSERT_TRUE(session->RunFor(20, [] { return LoadSceneManager::CurrentScene() == SceneName::BattleField; }));
    }
    // Waits up to 40 seconds for the battle to start by itself; nothing is tapped.
    void PlayOpening() {
        ASSERT_TRUE(session->RunFor(40, [] { return BattleFieldControl::isGameRunning; }));
    }
};

}  // namespace wk
