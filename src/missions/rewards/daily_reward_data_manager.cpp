/*
 * Resets the login rewards when a new cycle has begun and runs the countdowns of the online boxes.
 * Progress goes out through static events that carry the box's name, and the widgets listen for
 * their own. A box has to be registered with AddOnlRewardInstance first, since the lookup throws
 * on an unknown name.
 */
#include "missions/rewards/daily_reward_data_manager.hpp"

#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "missions/rewards/online_reward_control.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr int kFirstCofferDay = 7;
constexpr int kCofferCycleDays = 28;

const std::vector<OnlineRewardStats>& OnlineRows() { return PullSourceManager::commonData.listOnlineRewardStats; }

}  // namespace

void DailyRewardDataManager::OnCreate() {
    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] { InitData(); });
    GameController::OnResetLocalGame.Add(this, [this] { listOnlReward.clear(); });
}

// A cycle is reset when it began after the previous start-up.
void DailyRewardDataManager::InitData() {
    const int daysSinceStartUp = WorldClockManager::offlineDay2;
    if (WorldClockManager::numberOfDayInWeek < daysSinceStartUp) ResetDailyReward();
    // Day 35 gives (35 - 7) % 28 = 0, the start of a cycle. Before day 7 the remainder is
    // negative, which the next test turns away.
    const int dayOfCofferCycle = (WorldClockManager::totalDay - kFirstCofferDay) % kCofferCycleDays;
    if (dayOfCofferCycle >= 0 && dayOfCofferCycle < daysSinceStartUp) ResetWeeklyReward();
}

void DailyRewardDataManager::InitOnlineReward(const OnlineRewardControl& widget) {
    OnlRewardData& record = GetOnlReward(widget.rewardName);
    if (!std::exchange(record.isRun, true)) RunOnlineReward(record);
    OnOnlRewardReady(record.id);
}

void DailyRewardDataManager::RunOnlineReward(OnlRewardData& record) {
    // Holding the record by reference works because std::map does not move its elements when
    // others are added.
    const auto tick = [&record](int seconds) {
        record.currentTime = seconds;
        OnOnlTimeChange(record.id);
    };
    record.clock.StartClockDown(OnlineRows().at(record.currentValue).time, true, tick,
                                [&record] { OnHaveOnlineReward(record.id); });
}

void DailyRewardDataManager::UpCurrentOnlValue(const std::string& id) {
    int& row = GetOnlReward(id).currentValue;
    if (row + 1 < std::ssize(OnlineRows())) ++row;
}

}  // namespace wk
