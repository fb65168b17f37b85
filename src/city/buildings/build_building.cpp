/*
 * Check changes nothing, and Execute asks it again before touching the record, so a repeated call
 * for a building that stands grants nothing.
 */
#include "city/buildings/build_building.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr float kActionsPerBuilding = 10;  // in experience

}  // namespace

Refusal Check(const BuildBuilding& action) {
    if (action.type == BuildingType::Event) return Refusal::locked;
    if (BuildingDataManager::Instance->IsBuilt(action.type)) return Refusal::maxed;
    return {};
}

void Execute(const BuildBuilding& action) {
    if (Check(action)) return;
    // Recorded before the reward, since this is what makes the next Check answer maxed.
    BuildingDataManager::Instance->SetBuildingDoneData(action.type);
    UserAssetManager::Instance->AddExp(PullSourceManager::commonData.actionExp.Multiply(kActionsPerBuilding));
    PlayerActions::Tell({PlayerActionKind::buildBuilding, Index(action.type)});
}

}  // namespace wk
