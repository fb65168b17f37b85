// The rewards that the player gets for coming back, and the countdowns of those for staying.
#pragma once

#include <map>
#include <string>

#include "foundation/time/clock_manager.hpp"
#include "missions/data/daily_reward_data.hpp"

namespace wk {

class OnlineRewardControl;

class DailyRewardDataManager : public Singleton<DailyRewardDataManager> {
public:
    // One online box. It outlives the screens that show it, but is not saved.
    struct OnlRewardData {
        OnlRewardData(std::string id, Component& owner) : id(std::move(id)), clock(owner) {}

        std::string id;
        ClockManager clock;
        int currentTime = 0;   // seconds left
        int currentValue = 0;  // the row of the reward table
        bool isRun = false;
    };

    // Each passes the box's name.
    static inline Event<const std::string&> OnOnlRewardReady;
    static inline Event<const std::string&> OnOnlTimeChange;
    static inline Event<const std::string&> OnHaveOnlineReward;

    DailyRewardData data;

    // A name that is known keeps its record.
    void AddOnlRewardInstance(const std::string& rewardName) {
        listOnlReward.try_emplace(rewardName, rewardName, *this);
    }
    OnlRewardData& GetOnlReward(const std::string& rewardName) { return listOnlReward.at(rewardName); }
    // Starts the box, unless this run has started it already, and has the widget show it.
    void InitOnlineReward(const OnlineRewardControl& widget);
    void RunOnlineReward(OnlRewardData& record);
    // The last row repeats.
    void UpCurrentOnlValue(const std::string& id);

private:
    void OnCreate() override;
    void InitData();
    void ResetDailyReward() { data.dailyStatus.fill(DailyRewardData::kNotTaken); }
    void ResetWeeklyReward() { data.weeklyStatus.fill(DailyRewardData::kNotTaken); }

    std::map<std::string, OnlRewardData> listOnlReward;
};

}  // namespace wk
