/*
 * Creates the city's buildings as child nodes, and answers questions about the name, level and
 * upgrades of a construction. These lookups branch on `isResHouse` to choose the table or data
 * manager to read. Building fills `towers` first and then the resource houses; SetUpAllBuilding
 * later makes each tower set itself up.
 */
#include "city/buildings/construction_manager.hpp"

#include <array>

#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/construction_picture.hpp"
#include "city/buildings/construction_requirements.hpp"
#include "city/buildings/event_building.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "missions/progress/mission_data_manager.hpp"

namespace wk {

void ConstructionManager::OnBuild() {
    using enum BuildingType;
    for (const BuildingType type : {TechCenter, Barrack, MainBuilding, Survivor, Gift, Benefit, Honorable})
        towers.emplace_back(node().AddChild(ConstructionKey(type)).Add<BuildingManager>(type));
    // This one needs its own class, so it cannot come from the loop. It takes index 7, after the
    // seven above.
    towers.emplace_back(node().AddChild(ConstructionKey(Event)).Add<EventBuilding>());
    PlaceResourceHouses();
}

void ConstructionManager::OnCreate() {
    MainMenuControl::SetUpAllBuilding.Add(this, [this] { SetupTws(); });
    WatchResourceHouses();
}

void ConstructionManager::SetupTws() {
    for (const auto& tower : towers) tower->SetupTw();
}

// Null if no tower has this type. The manager must already exist, with its towers built.
BuildingManager* ConstructionManager::GetBuilding(BuildingType type) {
    for (const auto& tower : Instance->towers)
        if (tower->twType == type) return &*tower;
    return nullptr;
}

bool ConstructionManager::IsUnlockResourceHouse() {
    // Chapter 4 itself is still too early; 5 is the first that passes.
    return MissionDataManager::Instance->mainData.currentMainMissionChapter > kResourceHouseChapter;
}

std::string ConstructionManager::NameConstruction(ConstructionType construction) {
    return TableName(construction.isResHouse ? resourceHouseNames[Index(construction.houseType)]
                                             : towerNames[Index(construction.buildingType)]);
}

int ConstructionManager::LevelConstruction(ConstructionType construction) {
    // The data counts upgrades, not levels: none shows as level 1, two as level 3.
    return 1 + (construction.isResHouse ? ResourcesDataManager::Instance->data.UpgradeNumber(construction.houseType)
                                        : BuildingDataManager::Instance->data.UpgradeNumber(construction.buildingType));
}

std::string ConstructionManager::LevelWord(int level) {
    return LanguageManager::GetWord("gold mine upgrade", "level", std::array{std::to_string(level)}).value_or("");
}

bool ConstructionManager::IsEligibleUpgrade(ConstructionType construction) {
    const auto required = RequirementOf(construction);
    // With the main building at 3, a barrack at 2 may rise and one at 3 must wait. A construction
    // without a requirement passes at any level.
    return !required || LevelConstruction(construction) < LevelConstruction(*required);
}

}  // namespace wk
