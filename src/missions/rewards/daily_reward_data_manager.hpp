// The rewards that the player gets for coming back.
#pragma once

#include "engine/core/component.hpp"
#include "missions/data/daily_reward_data.hpp"

namespace wk {

class DailyRewardDataManager : public Singleton<DailyRewardDataManager> {
public:
    DailyRewardData data;
};

}  // namespace wk
