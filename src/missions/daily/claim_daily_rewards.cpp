/*
 * Decides whether the player may take the done task's reward or open a chest, and pays it out.
 * Both Execute functions run their own Check first and return without effect on a refusal, so a
 * caller tests beforehand only for its own needs. What is paid is read from a reward view, so the
 * right contents must be on that view before Execute runs.
 */
#include "missions/daily/claim_daily_rewards.hpp"

#include "events/schedule/onl_events_manager.hpp"
#include "missions/daily/daily_mission_control.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

DailyMissionData& Record() { return MissionDataManager::Instance->dailyData; }

int MultipleOf(const ClaimDailyMission& action) {
    const bool isFriday = OnlEventsManager::Instance->dailyMissionEvent.eventState == EventState::InEvent;
    return isFriday ? action.multiple * OnlEventsManager::dailyMissionFridayEventCoeff : action.multiple;
}

}  // namespace

Refusal Check(const ClaimDailyMission&) {
    return DailyMissionControl::Instance && DailyMissionControl::Instance->IsTaskDone() ? Refusal() : Refusal::locked;
}

void Execute(const ClaimDailyMission& action) {
    if (Check(action)) return;
    const int multiple = MultipleOf(action);
    DailyMissionControl::TaskReward().ClaimAllReward(multiple);
    DailyMissionControl::Instance->PassTask();
    PlayerActions::Tell({PlayerActionKind::claimDailyMission, 0, multiple});
}

Refusal Check(const ClaimDailyChest& action) {
    // Tested first, because the number is used as an array index on the next line.
    if (action.chest < 0 || action.chest >= DailyMissionData::kChestCount) return Refusal::locked;
    if (Record().isGetRewardProcess[action.chest]) return Refusal::maxed;
    return Record().IsChestWaiting(action.chest) ? Refusal() : Refusal::locked;
}

void Execute(const ClaimDailyChest& action) {
    if (Check(action)) return;
    // Marked before paying, so a second claim of the same chest is refused as maxed.
    Record().isGetRewardProcess[action.chest] = true;
    Dialog::RewardViewDialogI->rewardsView->ClaimAllReward(1);
    PlayerActions::Tell({PlayerActionKind::claimDailyChest, action.chest});
}

}  // namespace wk
