// Brings one marker of the world map into view: for a signal, a mission's guide or a shortcut of the city.
#pragma once

#include "battle/data/battle_data.hpp"
#include "engine/core/component.hpp"
#include "worldmap/map/object_on_world_map.hpp"

namespace wk {

class SearchWorldMapPanel : public Singleton<SearchWorldMapPanel> {
public:
    static constexpr float kMoveSpeed = 40;

    // Found by the last search, or none.
    Ref<ObjectOnWorldMap> currentSelectedObj;

    // The camera glides there; a marker the map lacks leaves it at the origin with nothing selected.
    void SearchZombie(int order);
    void SearchPlayerBuilding(int idOrder);
    void SearchRescueBuilding(int order);
    void SearchHuntZombieBuilding(int order);
    void SearchSignal(int order, SignalType type);

private:
    void MoveTo(Vec2 position, ObjectOnWorldMap* found);
};

}  // namespace wk
