// The saved progress through the chapter being played.
#pragma once

#include <algorithm>
#include <array>

#include "engine/serial/describe.hpp"

namespace wk {

struct MainMissionData {
    static constexpr int kMissionCount = 8;

    int currentMainMissionChapter = 0;                            // also the number of chapters completed
    std::array<int, kMissionCount> currentMainMissionValue = {};  // may pass the target
    std::array<bool, kMissionCount> isGetMainMissionReward = {};

    void SetupDefault() { *this = {}; }
    void ResetMainMission() { *this = {.currentMainMissionChapter = currentMainMissionChapter}; }
    bool IsGotAllReward() const { return std::ranges::count(isGetMainMissionReward, true) == kMissionCount; }

    WK_FIELDS(MainMissionData, currentMainMissionChapter, currentMainMissionValue, isGetMainMissionReward)
};

}  // namespace wk
