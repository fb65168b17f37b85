// The player's progress in the main, daily and weekly missions and the records.
#pragma once

#include "engine/core/component.hpp"
#include "missions/data/daily_mission_data.hpp"
#include "missions/data/main_mission_data.hpp"
#include "missions/data/records_data.hpp"
#include "missions/data/weekly_mission_data.hpp"

namespace wk {

class MissionDataManager : public Singleton<MissionDataManager> {
public:
    MainMissionData mainData;
    DailyMissionData dailyData;
    WeeklyMissionData weeklyData;
    RecordsData recordData;
};

}  // namespace wk
