// Where everything stands in the city. Every position it gives is in world units, at the middle of a footprint.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "city/data/building_data.hpp"
#include "city/data/resources_data.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

class Json;

class CityMap {
public:
    // The map files count along the streets: the first axis runs down to the right, the second down to the left.
    static constexpr Affine kGridToWorld{{1, -0.5f}, {-1, -0.5f}, {-1, -5}};

    // The block that a construction's picture takes taps on, in the units of the drawing: the same in the player's
    // city and in a rival's.
    struct Bulk {
        float footprint;
        float height;
    };
    static Bulk BulkOf(BuildingType type);
    static Bulk BulkOf(ResourceHouseType type);

    static std::vector<Vec2> FactorySlots();
    static Vec2 BuildingPlot(BuildingType type);
    // Three towers, four barriers, and one of each other kind.
    static std::vector<Vec2> HousePlots(ResourceHouseType type);
    // A place that the camera or the story goes to, such as "zombieGroup1".
    static Vec2 Spot(std::string_view name);

    // A file of content/data/City, parsed once.
    static const Json& File(const std::string& name);
    // The pair of numbers that starts at item `first` of a row.
    static Vec2 GridPoint(const Json& row, std::size_t first = 0);
    static Vec2 WorldPoint(const Json& row, std::size_t first = 0) { return kGridToWorld * GridPoint(row, first); }
};

}  // namespace wk
