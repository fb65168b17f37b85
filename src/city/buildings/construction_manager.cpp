#include "city/buildings/construction_manager.hpp"

#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/construction_requirements.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"

namespace wk {

bool ConstructionManager::IsUnlockResourceHouse() {
    return MissionDataManager::Instance->mainData.currentMainMissionChapter > kResourceHouseChapter;
}

std::string ConstructionManager::NameConstruction(ConstructionType construction) {
    return std::string(construction.isResHouse ? resourceHouseNames[Index(construction.houseType)]
                                               : towerNames[Index(construction.buildingType)]);
}

int ConstructionManager::LevelConstruction(ConstructionType construction) {
    return 1 + (construction.isResHouse ? ResourcesDataManager::Instance->data.UpgradeNumber(construction.houseType)
                                        : BuildingDataManager::Instance->data.UpgradeNumber(construction.buildingType));
}

bool ConstructionManager::IsEligibleUpgrade(ConstructionType construction) {
    const auto required = RequirementOf(construction);
    return !required || LevelConstruction(construction) < LevelConstruction(*required);
}

}  // namespace wk
