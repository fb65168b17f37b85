// The root of a created map: its quest, the key pieces that start the hero, and the gems and enemies still in play.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "rescue/map/map_template.hpp"
#include "ui/data/card_package.hpp"

namespace wk {

class InteracableObj;

class MapLevelManager : public Singleton<MapLevelManager> {
public:
    using MapQuest = wk::MapQuest;

    // Every set to 0 or less raises them, not only the first.
    static inline Event<> OnLoseAllGem;
    static inline Event<> OnAllZombieDie;
    // Once a map, when its last key piece is done.
    static inline Event<> OnDoneListKeyAction;

    MapQuest mapQuest = MapQuest::Beauty;
    std::vector<Ref<InteracableObj>> listKeyObj;
    bool isListKeyActionInvoke = false;

    static int CurrentGemNumb() { return currentGemNumb_; }
    static void CurrentGemNumb(int value);
    static int CurrentZombieNumb() { return currentZombieNumb_; }
    static void CurrentZombieNumb(int value);

    void SetupMap() {}
    // Each key piece calls it when it first becomes done.
    void CheckListKeyAction();
    // The same cards for every map.
    static CardList GetMapRewards();

private:
    void OnDestroy() override;

    static inline int currentGemNumb_ = 0;
    static inline int currentZombieNumb_ = 0;
};

}  // namespace wk
