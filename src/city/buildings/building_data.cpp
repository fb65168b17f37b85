/*
 * Derives each effect from an upgrade count and the tables, and passes it on to the building's
 * buff whenever the count goes up.
 */
#include "city/data/building_data.hpp"

#include "city/buffs/buff.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/data/level_limit.hpp"
#include "engine/math/scalar.hpp"

namespace wk {

int BuildingData::UpgradeNumber(BuildingType type) const {
    return upgradeNumber[BuildingDataManager::GetIndexUpgradeBuilding(type)];
}

void BuildingData::UpgradeBuilding(BuildingType type) {
    ++upgradeNumber[BuildingDataManager::GetIndexUpgradeBuilding(type)];
    UpdateEffectBuilding(type);
}

float BuildingData::EffectBuilding(BuildingType type, int delta) const {
    const BuildingStats* row = BuildingDataManager::GetBuildingStats(type);
    // With a default of 5, a step of 2 and 3 upgrades, delta 0 gives 11 and delta 1 gives 13, the
    // effect after one more upgrade.
    return row ? row->defaultEffect + row->deltaEffect * ToFloat(UpgradeNumber(type) + delta) : 0;
}

void BuildingData::UpdateEffectBuilding(BuildingType type) const {
    // Written under the building's enum name, so a new value replaces the old one instead of
    // adding to it.
    if (Buff* buff = BuildingDataManager::BuffOf(type)) buff->SetBuffValue(EnumName(type), EffectBuilding(type, 0));
}

bool BuildingData::AfterRead() {
    for (int& upgrades : upgradeNumber) upgrades = SoundLevel(upgrades);
    return true;
}

}  // namespace wk
