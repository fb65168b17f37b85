/*
 * Places the resource houses on the map and starts them. Those that yield iron form one group and
 * the rest another, and each group is put up by its own call. Setup is a separate step, held back
 * until the houses are unlocked, and is tried both when the resources are ready and when the
 * chapter's reward is taken.
 */
#include <fmt/format.h>

#include <algorithm>

#include "city/buildings/construction_manager.hpp"
#include "city/resources/resource_houses.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/scene/city_map.hpp"
#include "missions/main/main_mission.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

bool IsOnTheWall(ResourceHouseType type) { return ResourceOf(type) == ResourceType::iron; }

ResourceHouseManagerBase& AddHouse(Node& parent, ResourceHouseType type, int order) {
    // The order goes into the name and the component, which tells houses of one type apart. The
    // other types make no use of it.
    if (IsOnTheWall(type))
        return parent.AddChild(fmt::format("{}{}", EnumName(type), order)).Add<SecurityMainMapManager>(type, order);
    Node& node = parent.AddChild(std::string(EnumName(type)));
    if (type == ResourceHouseType::Hospital) return node.Add<HospitalMainMapManager>(type);
    return node.Add<EnergyHouseMainMapManager>(type);
}

}  // namespace

void ConstructionManager::PlaceResourceHouses() {
    for (const ResourceHouseType type : kEnumValues<ResourceHouseType>) {
        // The map decides the count: one house for each plot. Houses of one type end up side by
        // side, plot 0 first, and that is the one GetHouse finds.
        const int count = static_cast<int>(CityMap::HousePlots(type).size());
        for (int order = 0; order < count; ++order) resourceHouses.emplace_back(AddHouse(node(), type, order));
    }
}

void ConstructionManager::WatchResourceHouses() {
    ResourcesDataManager::AfterInitResource.Add(this, [this] { RunResourceHouse(); });
    MainMission::OnGetRewardDoneChapter.Add(this, [this](int chapter) { ActionOnMissionDone(chapter); });
    if (TutorialDataManager::Instance->CheckTut(TutorialData::buildBenefitBuilding)) InitResourceHouse2(false);
}

ResourceHouseManagerBase& ConstructionManager::GetHouse(ResourceHouseType type) {
    // The search result is dereferenced directly, so the type must have at least one plot.
    return **std::ranges::find(Instance->resourceHouses, type, [](const auto& house) { return house->houseType; });
}

void ConstructionManager::InitResourceHouse1(bool isBuild) {
    for (const auto& house : resourceHouses)
        if (IsOnTheWall(house->houseType)) house->Build(isBuild);
}

void ConstructionManager::InitResourceHouse2(bool isBuild, Action onDone) {
    for (const auto& house : resourceHouses) {
        if (IsOnTheWall(house->houseType)) continue;
        // Only the hospital carries `onDone`; handed to each house, it would run once for each.
        house->Build(isBuild, house->houseType == ResourceHouseType::Hospital ? onDone : Action());
    }
}

void ConstructionManager::RunResourceHouse() {
    if (!IsUnlockResourceHouse()) return;
    for (const auto& house : resourceHouses) house->Setup();
}

void ConstructionManager::ActionOnMissionDone(int order) {
    if (order != kResourceHouseChapter) return;
    for (const auto& house : resourceHouses) house->ShowInfor();
    // The chapter is tested again in there, so Setup runs now only if the current chapter is
    // already past 4.
    RunResourceHouse();
}

}  // namespace wk
