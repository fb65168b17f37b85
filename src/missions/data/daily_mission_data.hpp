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
    static constexpr int kChestCount = 4;
    static constexpr int kTasksPerChest = 5;

    // A DailyMissionName. As a plain number, an unknown one costs the player a task and not the whole record.
    int currentDailyMissionType = 0;
    int timeDailyMissionRemaining = 0;  // seconds
    int currentDailyMissionValue = 0;
    int numberDailyMissionPassed = 0;                       // tasks claimed today
    std::array<bool, kChestCount> isGetRewardProcess = {};  // chests opened today

    DailyMissionName Kind() const { return static_cast<DailyMissionName>(currentDailyMissionType); }
    static constexpr int TasksForChest(int chest) { return kTasksPerChest * (chest + 1); }
    bool IsChestWaiting(int chest) const {
        return numberDailyMissionPassed >= TasksForChest(chest) && !isGetRewardProcess[chest];
    }

    void SetupDefault() { *this = {.timeDailyMissionRemaining = 300}; }

    WK_FIELDS(DailyMissionData, currentDailyMissionType, timeDailyMissionRemaining, currentDailyMissionValue,
              numberDailyMissionPassed, isGetRewardProcess)
};

}  // namespace wk
