// The kinds of daily task, and the saved state of today's.
#pragma once

#include <array>

#include "engine/serial/describe.hpp"

namespace wk {

WK_ENUM(DailyMissionName, upgradeLevel, spinFree, spinByDiamond, cardMultipleGold, cardDecreaseUpgradeMoney,
        cardDecreaseFactoryTime, cardIncreaseDiamondPercentage, cardIncreaseDiamondValue, cardGold, cardDiamond,
        farmDiamond, earnFreeSpin, winSlotMachine, buyFood, buyElectric, buyOil, buyBlood, buyIron, upgradeSoldier,
        killZombie, huntZombie, dateBeauty, rescue, governmentQues, stealSource)

struct DailyMissionData {
    DailyMissionName currentDailyMissionType = DailyMissionName::upgradeLevel;
    int timeDailyMissionRemaining = 0;  // seconds
    int currentDailyMissionValue = 0;
    int numberDailyMissionPassed = 0;             // tasks claimed today
    std::array<bool, 4> isGetRewardProcess = {};  // chests opened today

    void SetupDefault() { *this = {.timeDailyMissionRemaining = 300}; }

    WK_FIELDS(DailyMissionData, currentDailyMissionType, timeDailyMissionRemaining, currentDailyMissionValue,
              numberDailyMissionPassed, isGetRewardProcess)
};

}  // namespace wk
