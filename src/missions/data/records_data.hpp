// The player's saved lifetime totals and the ranks they have earned.
#pragma once

#include <array>

#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

struct RecordsData {
    static constexpr int kRecordCount = 7;
    static constexpr int kNoRank = -1;

    int upgradeFactoryTimes = 0;
    int upgradeTankTimes = 0;
    Number boughtResource;
    int luckyWinTimes = 0;
    std::array<int, kRecordCount> recordRanks = {};
    std::array<bool, kRecordCount> rewardState = {};  // a reward waits to be claimed

    void SetupDefault() {
        *this = {};
        recordRanks.fill(kNoRank);
    }

    WK_FIELDS(RecordsData, upgradeFactoryTimes, upgradeTankTimes, boughtResource, luckyWinTimes, recordRanks,
              rewardState)
    // Counts are never negative, and a rank is one that the tables have.
    bool AfterRead();
};

}  // namespace wk
