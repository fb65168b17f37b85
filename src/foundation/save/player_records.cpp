#include "foundation/save/player_records.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "chat/rooms/chat_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/events/event_data_manager.hpp"
#include "missions/government/government_data_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

// Calls `visit(record, live)` with each record and the manager's field that holds it while the game runs.
void PairWithManagers(PlayerRecords& records, auto visit) {
    visit(records.battleData, BattleDataManager::Instance->data);
    visit(records.buildingData, BuildingDataManager::Instance->data);
    visit(records.userAssetData, UserAssetManager::Instance->data);
    visit(records.dailyRewardData, DailyRewardDataManager::Instance->data);
    visit(records.goldMineData, GoldFactoryDataManager::Instance->data);
    visit(records.dailyMissionData, MissionDataManager::Instance->dailyData);
    visit(records.mainMissionData, MissionDataManager::Instance->mainData);
    visit(records.recordData, MissionDataManager::Instance->recordData);
    visit(records.weeklyMissionData, MissionDataManager::Instance->weeklyData);
    visit(records.resourcesData, ResourcesDataManager::Instance->data);
    visit(records.techsData, TechDataManager::Instance->data);
    visit(records.tutorialData, TutorialDataManager::Instance->data);
    visit(records.clockData, WorldClockManager::Instance->data);
    visit(records.chatData, ChatDataManager::Instance->data);
    visit(records.eventData, EventDataManager::Instance->data);
    visit(records.beautyData, BeautyDataManager::Instance->data);
    visit(records.heroRescueData, HeroRescueDataManager::Instance->data);
    visit(records.governmentData, GovernmentDataManager::Instance->data);
}

}  // namespace

void PlayerRecords::SetupDefaultRecords() {
    battleData.SetupDefault();
    buildingData.SetupDefault();
    userAssetData.SetupDefault();
    dailyRewardData.SetupDefault();
    goldMineData.SetupDefault();
    dailyMissionData.SetupDefault();
    mainMissionData.SetupDefault();
    recordData.SetupDefault();
    weeklyMissionData.SetupDefault();
    resourcesData.SetupDefault();
    techsData.SetupDefault();
    tutorialData.SetupDefault();
    clockData.SetupDefault(WorldClockManager::GetCurrentTime());
    chatData.SetupDefault();
    eventData.SetupDefault();
    beautyData.SetupDefault();
    heroRescueData.SetupDefault();
    governmentData.SetupDefault();
}

void PlayerRecords::GatherFromManagers() {
    PairWithManagers(*this, [](auto& record, const auto& live) { record = live; });
}

void PlayerRecords::HandToManagers() && {
    PairWithManagers(*this, [](auto& record, auto& live) { live = std::move(record); });
}

}  // namespace wk
