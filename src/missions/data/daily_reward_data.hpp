// The saved state of the login boxes and the weekly coffers.
#pragma once

#include <array>

#include "engine/serial/describe.hpp"

namespace wk {

struct DailyRewardData {
    static constexpr int kCofferCount = 4;

    static constexpr int kNotTaken = 0;
    static constexpr int kGivenUp = 1;
    static constexpr int kTaken = 2;
    static constexpr int kTakenTwice = 3;  // the second time after a video

    std::array<int, 7> dailyStatus = {};
    std::array<int, kCofferCount> weeklyStatus = {};

    void SetupDefault() { *this = {}; }

    WK_FIELDS(DailyRewardData, dailyStatus, weeklyStatus)
};

}  // namespace wk
