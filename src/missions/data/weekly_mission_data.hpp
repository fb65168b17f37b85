// The saved progress of this week's missions.
#pragma once

#include <array>

#include "engine/serial/describe.hpp"

namespace wk {

struct WeeklyMissionData {
    static constexpr int kMissionCount = 20;

    std::array<int, kMissionCount> missionProcess = {};
    std::array<bool, kMissionCount> isGetReward = {};

    void SetupDefault() { ResetNewWeek(); }
    void ResetNewWeek() { *this = {}; }

    WK_FIELDS(WeeklyMissionData, missionProcess, isGetReward)
};

}  // namespace wk
