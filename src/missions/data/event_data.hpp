// The saved progress in the Noel wheel and the monthly companion event.
#pragma once

#include <algorithm>
#include <array>

#include "engine/serial/describe.hpp"

namespace wk {

struct EventData {
    struct NoelWheelData {
        int totalPoint = 0;
        int currentPoint = 0;
        std::array<bool, 5> rewardState = {};  // milestone rewards taken
        int snowFlakesPoint = 0;
        int spinTime = 0;  // seconds to the next snowflake

        WK_FIELDS(NoelWheelData, totalPoint, currentPoint, rewardState, snowFlakesPoint, spinTime)
    };

    struct BeautyMonthlyData {
        static constexpr int kSlotCount = 5;

        std::array<int, kSlotCount> currentMissionOrder = {};  // each slot's kind of weekly mission
        std::array<int, kSlotCount> currentMissionValue = {};
        std::array<bool, kSlotCount> isGetMissionReward = {};
        std::array<bool, kSlotCount> isGetProgressReward = {};  // the last one is the companion

        int DoneMissionNumber() const { return static_cast<int>(std::ranges::count(isGetMissionReward, true)); }

        WK_FIELDS(BeautyMonthlyData, currentMissionOrder, currentMissionValue, isGetMissionReward, isGetProgressReward)
    };

    NoelWheelData noelWheelData;
    BeautyMonthlyData beautyMonthlyData;

    void SetupDefault();
    // Starts a new window with five different kinds of mission.
    void SetDefaultBeautyMonthly();

    WK_FIELDS(EventData, noelWheelData, beautyMonthlyData)
};

}  // namespace wk
