// The game-table rows of the daily-mission, online and VIP rewards.
#pragma once

#include <vector>

#include "city/data/buff_stats.hpp"
#include "engine/math/bound.hpp"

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
    bool AfterRead() {
        Bound(goldCoeff, 0, kMostAmount);
        Bound(exp, 0, kMostAmount);
        Bound(time, 0, kMostSeconds);
        return true;
    }

private:
    static constexpr int kMostAmount = 10'000'000;
    static constexpr int kMostSeconds = 7 * 86'400;
};

struct VIPReward {
    int vipOrder = 0;
    int points = 0;                   // from the level below to this one
    std::vector<int> vipDailyReward;  // packages
    std::vector<int> vipReward;       // packages, paid once
    std::vector<BuffStats> buffsStats;

    WK_FIELDS(VIPReward, vipOrder, points, vipDailyReward, vipReward, buffsStats)
    bool AfterRead() {
        Bound(vipOrder, 0, kMostOrder);
        Bound(points, 0, kMostPoints);
        return true;
    }

private:
    static constexpr int kMostOrder = 1000;
    static constexpr int kMostPoints = 10'000'000;  // as many as a player's record may hold
};

}  // namespace wk
