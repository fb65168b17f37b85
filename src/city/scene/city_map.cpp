#include "city/scene/city_map.hpp"

#include <string>

#include "engine/assets/resources.hpp"
#include "engine/serial/json.hpp"

namespace wk {
namespace {

const Json& Placements() {
    static const Json placements = CityMap::Load("placements");
    return placements;
}

std::vector<Vec2> WorldPoints(const Json& rows) {
    std::vector<Vec2> points;
    for (const Json& row : rows.Items()) points.push_back(CityMap::WorldPoint(row));
    return points;
}

}  // namespace

std::vector<Vec2> CityMap::FactorySlots() { return WorldPoints(Placements()["factorySlots"]); }

Vec2 CityMap::BuildingPlot(BuildingType type) { return WorldPoint(Placements()["buildings"][EnumName(type)]); }

std::vector<Vec2> CityMap::HousePlots(ResourceHouseType type) {
    return WorldPoints(Placements()["houses"][EnumName(type)]);
}

Vec2 CityMap::Spot(std::string_view name) { return WorldPoint(Placements()["spots"][name]); }

Json CityMap::Load(std::string_view file) {
    std::optional<Json> json = Json::Parse(Resources::LoadText("Data/City/" + std::string(file)));
    Require(json.has_value(), "a file of the city map is malformed");
    return std::move(*json);
}

Vec2 CityMap::GridPoint(const Json& row, std::size_t first) {
    const std::optional<float> a = row[first].AsFloat();
    const std::optional<float> b = row[first + 1].AsFloat();
    Require(a && b, "a place is missing from the city map");
    return {*a, *b};
}

}  // namespace wk
