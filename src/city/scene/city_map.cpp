/*
 * Turns rows of the city's data files into world positions, and gives constructions the size of
 * their tap block. A lookup by type or name starts from File, which keeps the parsed document.
 * GridPoint then checks the pair of numbers, and kGridToWorld carries it into the world.
 */
#include "city/scene/city_map.hpp"

#include <array>
#include <map>

#include "engine/assets/resources.hpp"
#include "engine/serial/json.hpp"

namespace wk {
namespace {

const Json& Placements() { return CityMap::File("placements"); }

std::vector<Vec2> WorldPoints(const Json& rows) {
    std::vector<Vec2> points;
    for (const Json& row : rows.Items()) points.push_back(CityMap::WorldPoint(row));
    return points;
}

}  // namespace

CityMap::Bulk CityMap::BulkOf(BuildingType type) {
    switch (type) {
        case BuildingType::MainBuilding: return {255, 420};
        case BuildingType::Barrack: return {210, 230};
        case BuildingType::Event: return {130, 320};
        default: return {215, 290};
    }
}

CityMap::Bulk CityMap::BulkOf(ResourceHouseType type) {
    // One row per value of the enum, in the enum's order. A surplus row would not compile, but a
    // forgotten one would silently become {0, 0}.
    constexpr std::array<Bulk, kEnumCount<ResourceHouseType>> kHouses{
        {{220, 250}, {220, 300}, {220, 240}, {220, 330}, {110, 370}, {135, 130}}};
    return kHouses[Index(type)];
}

std::vector<Vec2> CityMap::FactorySlots() { return WorldPoints(Placements()["factorySlots"]); }

// The enum value's name is the key in the file, so the two must be renamed together.
Vec2 CityMap::BuildingPlot(BuildingType type) { return WorldPoint(Placements()["buildings"][EnumName(type)]); }

std::vector<Vec2> CityMap::HousePlots(ResourceHouseType type) {
    return WorldPoints(Placements()["houses"][EnumName(type)]);
}

Vec2 CityMap::Spot(std::string_view name) { return WorldPoint(Placements()["spots"][name]); }

const Json& CityMap::File(const std::string& name) {
    static std::map<std::string, std::optional<Json>> files;
    // References into a std::map survive later insertions, so a caller may keep one document while
    // another is loaded.
    std::optional<Json>& file = files[name];
    if (!file) file = Json::Parse(Resources::LoadText("Data/City/" + name));
    Require(file.has_value(), "a file of the city map is malformed");
    return *file;
}

Vec2 CityMap::GridPoint(const Json& row, std::size_t first) {
    // For example, the row [2, 1] gives (2, 1), which WorldPoint turns into (2 - 1 - 1, -1 - 0.5 -
    // 5) = (0, -6.5).
    const std::optional<float> a = row[first].AsFloat();
    const std::optional<float> b = row[first + 1].AsFloat();
    Require(a && b, "a place is missing from the city map");
    return {*a, *b};
}

}  // namespace wk
