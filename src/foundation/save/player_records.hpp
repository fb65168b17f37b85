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

namespace wk {

struct PlayerRecords {
    BattleData battleData;
    BuildingData buildingData;
    UserAssetData userAssetData;
    DailyRewardData dailyRewardData;
    GoldMineData goldMineData;
    DailyMissionData dailyMissionData;
    MainMissionData mainMissionData;
    RecordsData recordData;
    WeeklyMissionData weeklyMissionData;
    ResourcesData resourcesData;
    TechsData techsData;
    TutorialData tutorialData;
    ClockData clockData;
    ChatData chatData;
    EventData eventData;
    BeautiesData beautyData;
    HeroRescueData heroRescueData;
    GovernmentData governmentData;

    // A new game. The server time must be known.
    void SetupDefaultRecords();
    // A copy for writing out: what the managers hold by shared pointer stays shared with them.
    void GatherFromManagers();
    // Replaces the managers' records. No event is raised and no view refreshed.
    void HandToManagers() &&;
};

}  // namespace wk
