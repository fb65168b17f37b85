/*
 * Checks the map data that assigns positions to cells and finds zombie spots and buildings by
 * their order number. SmallMap supplies two cells with repeated, missing and misplaced entries;
 * the lookups must cope with them and FindFaults must name them.
 */
#include "worldmap/data/world_map_data.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wk {
namespace {

using testing::HasSubstr;

// Cells are 30 apart, so 15 is half way between 0 and 30 and goes to 0, while 15.01 goes to 30.
// Lower means the smaller number also below zero: -15 goes to -30.
TEST(WorldMapDataTest, APositionBelongsToTheNearestCellAndHalfWayToTheLowerOne) {
    const struct {
        MapCoord position;
        MapCoord center;
    } cases[] = {
        {{15, -15}, {0, -30}},      {{15.01f, 0}, {30, 0}},  {{-700, 0}, {600, 0}},
        {{615, -615}, {600, -600}}, {{-14.9f, 44}, {0, 30}}, {{0, 0}, {0, 0}},
    };
    for (const auto& [position, center] : cases)
        EXPECT_EQ(ObjectOnMapInfor::GetSquareCenter(position), center) << position.x << ", " << position.y;
}

// Two cells, a round and a half of spots, and orders that come twice.
ObjectOnMapInfor SmallMap() {
    ObjectOnMapInfor map;
    map.listSquares.push_back({.centerPoint = {0, 0},
                               .listPlayerBuildings = {{{-5, -5}, 0}},
                               .listZombies = {{{1, 1}, 0}, {{2, 2}, 1}, {{3, 3}, 2}},
                               .listRescue = {{{4, -4}, 7}}});
    map.listSquares.push_back({.centerPoint = {30, 0},
                               .listZombies = {{{31, 1}, 3}, {{14, 1}, 1}},
                               .listRescue = {{{46, 0}, 7}},
                               .listHuntZombie = {{{32, -3}, 7}}});
    return map;
}

TEST(WorldMapDataTest, APlaceIsTheFirstOfItsKindAndOrderOrTheOrigin) {
    const ObjectOnMapInfor map = SmallMap();
    // Order 1 occurs in both cells, and the first cell in the list wins.
    EXPECT_EQ(map.GetPosZombie(1), (MapCoord{2, 2}));
    EXPECT_EQ(map.GetPosZombie(3), (MapCoord{31, 1}));
    EXPECT_EQ(map.GetPosOfRescueBuilding(7), (MapCoord{4, -4}));
    // The PvP lookup reads listHuntZombie, so it finds 7 there and not among the rescue buildings.
    EXPECT_EQ(map.GetPosOfPvPBuilding(7), (MapCoord{32, -3}));
    EXPECT_EQ(map.GetPosOfPlayerBuilding(0), (MapCoord{-5, -5}));
    // A missing order gives the origin, which a caller cannot tell from a place that really is at
    // (0, 0).
    for (const MapCoord lacking : {map.GetPosZombie(4), map.GetPosOfPvPBuilding(0), map.GetPosOfPlayerBuilding(1)})
        EXPECT_EQ(lacking, MapCoord{});
}

TEST(WorldMapDataTest, FaultsNameWhatTheRoundsAndSignalsWouldMiss) {
    ObjectOnMapInfor map = SmallMap();
    const std::vector<std::string> faults = map.FindFaults(2, 300);
    // The map has the zombie orders 0 to 3, so 4 is the first one missing.
    EXPECT_THAT(faults, testing::Contains(HasSubstr("round 1 lacks zombie spot 4")));
    EXPECT_THAT(faults, testing::Contains(HasSubstr("zombie spot 1 at (14, 1) lies outside its cell (30, 0)")));
    EXPECT_THAT(faults, testing::Contains(HasSubstr("rescue building 7 at (46, 0)")));
    EXPECT_THAT(faults, testing::Contains(HasSubstr("no hunt building 0")));
    EXPECT_THAT(faults, testing::Contains(HasSubstr("no city 1")));

    // Erasing the first entry takes away the spot with order 0. The added cell is wrong because
    // centres are multiples of 30 and 31 is not.
    map.listSquares.front().listZombies.erase(map.listSquares.front().listZombies.begin());
    map.listSquares.push_back({.centerPoint = {31, 0}});
    EXPECT_THAT(map.FindFaults(0, 300), testing::Contains(HasSubstr("(31, 0) is not the centre")));
    EXPECT_THAT(map.FindFaults(0, 300), testing::Contains(HasSubstr("first zombie spot must stand in the cell")));
}

}  // namespace
}  // namespace wk
