// The game-table rows of the daily-mission, online and VIP rewards.
#pragma once

#include <vector>

#include "city/data/buff_stats.hpp"

namespace wk {

struct DailyMissionRewardStats {
    std::vector<int> listNormalIds;  // the packages that every task pays

    WK_FIELDS(DailyMissionRewardStats, listNormalIds)
};

struct OnlineRewardStats {
    int goldCoeff = 0;
    int exp = 0;
    int time = 0;  // seconds of play before the box opens

    WK_FIELDS(OnlineRewardStats, goldCoeff, exp, time)
};

struct VIPReward {
    int vipOrder = 0;
    int points = 0;                   // from the level below to this one
    std::vector<int> vipDailyReward;  // packages
    std::vector<int> vipReward;       // packages, paid once
    std::vector<BuffStats> buffsStats;

    WK_FIELDS(VIPReward, vipOrder, points, vipDailyReward, vipReward, buffsStats)
};

}  // namespace wk
