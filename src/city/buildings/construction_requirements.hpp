// Which construction caps which: one can be upgraded only while its level is below its requirement's.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "city/data/construction_type.hpp"

namespace wk {

struct ConstructionRequirement {
    ConstructionType constructionType;
    ConstructionType requireConstruction;
};

// Everything that can be upgraded, except the main building, which needs nothing.
inline constexpr auto kConstructionRequirements = std::to_array<ConstructionRequirement>({
    {BuildingType::Barrack, BuildingType::MainBuilding},
    {BuildingType::TechCenter, BuildingType::MainBuilding},
    {ResourceHouseType::House, BuildingType::MainBuilding},
    {ResourceHouseType::Security, BuildingType::Barrack},
    {ResourceHouseType::Barrier, BuildingType::Barrack},
    {ResourceHouseType::Turbine, BuildingType::TechCenter},
    {ResourceHouseType::Garage, BuildingType::TechCenter},
    {ResourceHouseType::Hospital, ResourceHouseType::House},
    {BuildingType::Benefit, ResourceHouseType::House},
    {BuildingType::Gift, BuildingType::Benefit},
    {BuildingType::Survivor, BuildingType::Benefit},
});

constexpr std::optional<ConstructionType> RequirementOf(ConstructionType construction) {
    for (const auto& row : kConstructionRequirements) {
        if (row.constructionType == construction) return row.requireConstruction;
    }
    return std::nullopt;
}

// A loop or a loose end would hold every construction on its chain at level 1 for good.
constexpr bool LeadsToMainBuilding(ConstructionType construction) {
    for (std::size_t step = 0; step < kConstructionRequirements.size(); ++step)
        construction = RequirementOf(construction).value_or(construction);
    return construction == BuildingType::MainBuilding && !RequirementOf(construction);
}

static_assert(std::ranges::all_of(kEnumValues<ResourceHouseType>, LeadsToMainBuilding));
static_assert(std::ranges::all_of(kEnumValues<BuildingType>, [](BuildingType type) {
    return type == BuildingType::Honorable || type == BuildingType::Event || LeadsToMainBuilding(type);
}));

}  // namespace wk
