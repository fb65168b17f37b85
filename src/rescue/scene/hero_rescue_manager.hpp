// Plays one rescue map: picks it, builds it, ties its quest to a win or a loss, and books the result.
#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "foundation/util/random_no_repeat.hpp"
#include "rescue/map/map_level_manager.hpp"

namespace wk {

class HeroRescueManager : public Singleton<HeroRescueManager> {
public:
    static constexpr int mapCount = 120;
    // Maps 1 to 80 come in order; after them, maps 21 to 120 are drawn.
    static constexpr int kOrderedMaps = 80;
    static constexpr int kFirstDrawnMap = 20;  // an index
    static constexpr float kWinDelay = 2;      // real seconds between touching the goal and the win

    static inline Event<> OnInitScene;
    // Once a map.
    static inline Event<> OnWin;
    static inline Event<> OnLose;
    // The figures ignore contacts, and the key pieces do not start the hero, while it is false.
    static inline bool isGameRunning = false;
    static inline bool isWin = false;
    // For the whole run.
    static inline std::optional<RandomNoRepeat<int>> mapRandom;

    int currentLevel = 0;
    Ref<MapLevelManager> currentMap;
    TaskHandle winCorou;
    bool isCheckingWin = false;

    // The index that the next entry plays, from the passed count and the replay key.
    static int ChooseLevel();
    // That level, or one of the maps that exist when it does not.
    static int PlayableLevel(int level);

    void StartGame();
    // Plays a map that is not one of the numbered files, as a test's fixture.
    void StartGame(const MapTemplate& map);
    void ActionOnWin();
    void ActionOnLose() { LoseGame(false); }
    // A skipped map counts as passed and pays nothing.
    void LoseGame(bool isIgnore);
    void RemoveCurrentMap();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void WireQuest(MapQuest quest);
    void ConfirmWin();
};

}  // namespace wk
