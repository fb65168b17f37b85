// What stands on the world map: cells of 30 by 30, and in each the markers of four kinds, by their order numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/serial/describe.hpp"

namespace wk {

struct MapCoord {
    float x = 0;
    float y = 0;

    bool operator==(const MapCoord&) const = default;
    WK_FIELDS(MapCoord, x, y)
};

// A zombie spot's order serves round order / 3; a city's is its index in the recent-user list; a rescue or hunt
// building's is the spot that signals of its kind name.
struct ObjectInMap {
    MapCoord coord;  // local to the parent of its kind, which stands at the origin
    int order = 0;

    WK_FIELDS(ObjectInMap, coord, order)
};

struct ObjectsInSquare {
    MapCoord centerPoint;
    std::vector<ObjectInMap> listPlayerBuildings;
    std::vector<ObjectInMap> listZombies;
    std::vector<ObjectInMap> listRescue;
    std::vector<ObjectInMap> listHuntZombie;

    WK_FIELDS(ObjectsInSquare, centerPoint, listPlayerBuildings, listZombies, listRescue, listHuntZombie)
};

struct ObjectOnMapInfor {
    static constexpr float kSquareSize = 30;
    static constexpr float kFarthestCenter = 600;
    static constexpr int kSpotsPerRound = 3;

    std::vector<ObjectsInSquare> listSquares;

    // The nominal place of the first object of that kind and order, or the origin.
    MapCoord GetPosZombie(int order) const;
    MapCoord GetPosOfPlayerBuilding(int idOrder) const;
    MapCoord GetPosOfRescueBuilding(int order) const;
    MapCoord GetPosOfPvPBuilding(int order) const;

    // The centre of the cell that holds a position. Half-way belongs to the lower cell; beyond the map, to the last.
    static MapCoord GetSquareCenter(MapCoord position);

    // What the map must hold for the rounds there are and the recent-user list: one line a fault.
    std::vector<std::string> FindFaults(int roundCount, int recentCount) const;

    WK_FIELDS(ObjectOnMapInfor, listSquares)
};

}  // namespace wk
