// Names one construction of the city: a kind of resource house, or a special building.
#pragma once

#include <array>
#include <string_view>

#include "city/data/building_data.hpp"
#include "city/data/resources_data.hpp"

namespace wk {

// Keys of the words under [names]. By ResourceHouseType, and by BuildingType.
inline constexpr std::array<std::string_view, kEnumCount<ResourceHouseType>> resourceHouseNames = {
    "House", "Wind Turbine", "Garage", "Hospital", "Security Tower", "Protective Barrier"};
inline constexpr std::array<std::string_view, kEnumCount<BuildingType>> towerNames = {
    "Barrack",        "Tech Center", "Honorable Building", "Survivor Bar",
    "Benefit Center", "Gift Store",  "Main Building",      "Xmas Tree"};

struct ConstructionType {
    constexpr ConstructionType(ResourceHouseType houseType) : isResHouse(true), houseType(houseType) {}
    constexpr ConstructionType(BuildingType buildingType) : buildingType(buildingType) {}

    bool operator==(const ConstructionType&) const = default;

    bool isResHouse = false;  // says which of the two below counts
    ResourceHouseType houseType{};
    BuildingType buildingType{};
};

}  // namespace wk
