/*
 * Looks up map objects by order number and checks that a hand-out of cells is complete and
 * consistent. Both jobs walk the same nested data, cells and then one kind's list in each, with
 * the kind passed as a pointer to member so that one loop serves all four. The checks lean on the
 * grid rule in GetSquareCenter: a cell is valid when its centre maps to itself, and an object when
 * its position maps to its cell's centre.
 */
#include "worldmap/data/world_map_data.hpp"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace wk {
namespace {

using ObjectList = std::vector<ObjectInMap> ObjectsInSquare::*;

// Cells are searched in list order, so with a repeated order the earliest entry wins. The origin
// stands for "not found", and a caller can't tell it from an object that really stands there.
MapCoord FirstOf(const ObjectOnMapInfor& map, ObjectList kind, int order) {
    for (const ObjectsInSquare& square : map.listSquares)
        for (const ObjectInMap& object : square.*kind)
            if (object.order == order) return object.coord;
    return {};
}

// Works on one axis. Centres are tried from low to high and the edge counts as inside, so 15 gives
// 0 although 30 is equally near, and 16 gives 30.
float CenterOf(float value) {
    constexpr float half = ObjectOnMapInfor::kSquareSize / 2;
    for (float center = -ObjectOnMapInfor::kFarthestCenter; center <= ObjectOnMapInfor::kFarthestCenter;
         center += ObjectOnMapInfor::kSquareSize)
        if (std::abs(center - value) <= half) return center;
    return ObjectOnMapInfor::kFarthestCenter;
}

struct Kind {
    const char* name;
    ObjectList list;
};
// FindFaults picks the rescue and hunt rows by their index, 2 and 3, so a new kind belongs at the
// end.
constexpr Kind kKinds[] = {{"city", &ObjectsInSquare::listPlayerBuildings},
                           {"zombie spot", &ObjectsInSquare::listZombies},
                           {"rescue building", &ObjectsInSquare::listRescue},
                           {"hunt building", &ObjectsInSquare::listHuntZombie}};
constexpr int kSignalSpots = 10;

// Repeated orders collapse into one, so the result tells which orders exist, not how often.
std::set<int> OrdersOf(const ObjectOnMapInfor& map, ObjectList kind) {
    std::set<int> orders;
    for (const ObjectsInSquare& square : map.listSquares)
        for (const ObjectInMap& object : square.*kind) orders.insert(object.order);
    return orders;
}

}  // namespace

MapCoord ObjectOnMapInfor::GetPosZombie(int order) const {
    return FirstOf(*this, &ObjectsInSquare::listZombies, order);
}
MapCoord ObjectOnMapInfor::GetPosOfPlayerBuilding(int idOrder) const {
    return FirstOf(*this, &ObjectsInSquare::listPlayerBuildings, idOrder);
}
MapCoord ObjectOnMapInfor::GetPosOfRescueBuilding(int order) const {
    return FirstOf(*this, &ObjectsInSquare::listRescue, order);
}
MapCoord ObjectOnMapInfor::GetPosOfPvPBuilding(int order) const {
    return FirstOf(*this, &ObjectsInSquare::listHuntZombie, order);
}

MapCoord ObjectOnMapInfor::GetSquareCenter(MapCoord position) { return {CenterOf(position.x), CenterOf(position.y)}; }

std::vector<std::string> ObjectOnMapInfor::FindFaults(int roundCount, int recentCount) const {
    std::vector<std::string> faults;
    std::set<std::pair<float, float>> centers;
    for (const ObjectsInSquare& square : listSquares) {
        const MapCoord center = square.centerPoint;
        if (GetSquareCenter(center) != center || std::abs(center.x) > kFarthestCenter ||
            std::abs(center.y) > kFarthestCenter)
            faults.push_back(fmt::format("({}, {}) is not the centre of a cell", center.x, center.y));
        // The second member of emplace's result is false when the same centre was already in the
        // set.
        if (!centers.emplace(center.x, center.y).second)
            faults.push_back(fmt::format("the cell at ({}, {}) is listed twice", center.x, center.y));
        for (const Kind& kind : kKinds)
            for (const ObjectInMap& object : square.*kind.list)
                if (GetSquareCenter(object.coord) != center)
                    faults.push_back(fmt::format("{} {} at ({}, {}) lies outside its cell ({}, {})", kind.name,
                                                 object.order, object.coord.x, object.coord.y, center.x, center.y));
    }

    // Two rounds need spots 0 to 5, and a missing 5 is reported for round 1.
    const std::set<int> spots = OrdersOf(*this, &ObjectsInSquare::listZombies);
    for (int order = 0; order < roundCount * kSpotsPerRound; ++order)
        if (!spots.contains(order)) faults.push_back(fmt::format("round {} lacks zombie spot {}", order / 3, order));
    for (const Kind& kind : {kKinds[2], kKinds[3]}) {
        const std::set<int> orders = OrdersOf(*this, kind.list);
        for (int order = 0; order < kSignalSpots; ++order)
            if (!orders.contains(order)) faults.push_back(fmt::format("no {} {}", kind.name, order));
    }
    const std::set<int> cities = OrdersOf(*this, &ObjectsInSquare::listPlayerBuildings);
    for (int order = 0; order < kSignalSpots; ++order)
        if (!cities.contains(order)) faults.push_back(fmt::format("no city {}", order));
    // The set is sorted, so its first and last entries bound all the others. The empty test comes
    // first because neither may be read from an empty set.
    if (!cities.empty() && (*cities.begin() < 0 || *cities.rbegin() >= recentCount))
        faults.push_back(fmt::format("cities must be numbered below {}", recentCount));

    // The end test must come before the search in home's zombies, which dereferences the iterator.
    const auto home = std::ranges::find(listSquares, MapCoord{}, &ObjectsInSquare::centerPoint);
    if (home == listSquares.end() ||
        std::ranges::find(home->listZombies, 0, &ObjectInMap::order) == home->listZombies.end())
        faults.push_back("the first zombie spot must stand in the cell of the own city, (0, 0)");
    return faults;
}

}  // namespace wk
