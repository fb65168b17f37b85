// What each kind of daily task asks for, how it is shown, and where it is done.
#pragma once

#include "engine/assets/sprite.hpp"
#include "foundation/text/text_data.hpp"
#include "missions/data/daily_mission_data.hpp"

namespace wk::daily_task {

// `level` is the day's difficulty, from 0.
int GetMilestone(DailyMissionName mission, int level);
TextData Describe(DailyMissionName mission, int target, int zombieLevel);
Sprite Picture(DailyMissionName mission);
bool HasGuide(DailyMissionName mission);
// For the city.
void DoGuideMission(DailyMissionName mission, int zombieLevel);

}  // namespace wk::daily_task
