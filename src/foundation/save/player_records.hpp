// The eighteen records that make up a player's progress, as both the save file and the remote record carry them.
#pragma once

#include "battle/data/battle_data.hpp"
#include "chat/data/chat_data.hpp"
#include "city/data/building_data.hpp"
#include "city/data/gold_mine_data.hpp"
#include "city/data/resources_data.hpp"
#include "city/data/techs_data.hpp"
#include "city/data/user_asset_data.hpp"
#include "companions/data/beauties_data.hpp"
#include "foundation/data/clock_data.hpp"
#include "missions/data/daily_mission_data.hpp"
#include "missions/data/daily_reward_data.hpp"
#include "missions/data/event_data.hpp"
#include "missions/data/government_data.hpp"
#include "missions/data/main_mission_data.hpp"
#include "missions/data/records_data.hpp"
#include "missions/data/weekly_mission_data.hpp"
#include "rescue/data/hero_rescue_data.hpp"
#include "story/data/tutorial_data.hpp"

// Every record, a line each: its type, its name, the manager's field that holds it while the game runs, and its place
// in the remote record. The save file holds them in the order of the lines, so a new record goes last, as it does in
// the remote record. The managers are named only where player_records.cpp reads this.
#define WK_PLAYER_RECORDS(X)                                                             \
    X(BattleData, battleData, BattleDataManager::Instance->data, 1)                      \
    X(BuildingData, buildingData, BuildingDataManager::Instance->data, 10)               \
    X(UserAssetData, userAssetData, UserAssetManager::Instance->data, 0)                 \
    X(DailyRewardData, dailyRewardData, DailyRewardDataManager::Instance->data, 12)      \
    X(GoldMineData, goldMineData, GoldFactoryDataManager::Instance->data, 8)             \
    X(DailyMissionData, dailyMissionData, MissionDataManager::Instance->dailyData, 4)    \
    X(MainMissionData, mainMissionData, MissionDataManager::Instance->mainData, 5)       \
    X(RecordsData, recordData, MissionDataManager::Instance->recordData, 6)              \
    X(WeeklyMissionData, weeklyMissionData, MissionDataManager::Instance->weeklyData, 7) \
    X(ResourcesData, resourcesData, ResourcesDataManager::Instance->data, 9)             \
    X(TechsData, techsData, TechDataManager::Instance->data, 3)                          \
    X(TutorialData, tutorialData, TutorialDataManager::Instance->data, 2)                \
    X(ClockData, clockData, WorldClockManager::Instance->data, 11)                       \
    X(ChatData, chatData, ChatDataManager::Instance->data, 13)                           \
    X(EventData, eventData, EventDataManager::Instance->data, 14)                        \
    X(BeautiesData, beautyData, BeautyDataManager::Instance->data, 15)                   \
    X(HeroRescueData, heroRescueData, HeroRescueDataManager::Instance->data, 16)         \
    X(GovernmentData, governmentData, GovernmentDataManager::Instance->data, 17)

// The records' names, each after a comma, for a WK_FIELDS list: `WK_FIELDS(Type, own, fields WK_PLAYER_RECORD_NAMES)`.
#define WK_PLAYER_RECORD_NAME(Type, name, live, place) , name
#define WK_PLAYER_RECORD_NAMES WK_PLAYER_RECORDS(WK_PLAYER_RECORD_NAME)

namespace wk {

struct PlayerRecords {
#define WK_PLAYER_RECORD_MEMBER(Type, name, live, place) Type name;
    WK_PLAYER_RECORDS(WK_PLAYER_RECORD_MEMBER)
#undef WK_PLAYER_RECORD_MEMBER

    // A new game. The server time must be known.
    void SetupDefaultRecords();
    // A copy for writing out: what the managers hold by shared pointer stays shared with them.
    void GatherFromManagers();
    // Replaces the managers' records. No event is raised and no view refreshed.
    void HandToManagers() &&;
};

}  // namespace wk
