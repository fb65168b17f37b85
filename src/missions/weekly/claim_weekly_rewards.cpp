/*
 * Decides whether a weekly mission or coffer can be claimed, and carries the claim out. Each
 * Execute runs its own Check first, so a refused claim changes nothing. An accepted one is marked
 * in the record, then its cards are shown, then the action is told to the listeners.
 */
#include "missions/weekly/claim_weekly_rewards.hpp"

#include "foundation/time/world_clock_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/weekly/weekly_mission_control.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

WeeklyMissionData& Record() { return MissionDataManager::Instance->weeklyData; }
// Does not test the order; Check does so before it reads the status.
int& CofferStatus(int order) { return DailyRewardDataManager::Instance->data.weeklyStatus[order]; }
// -1 in the first week of play, which has none.
int CurrentCoffer() { return (WorldClockManager::totalWeek - 1) % DailyRewardData::kCofferCount; }

}  // namespace

CardList GetMissionReward(int order) {
    return CardPackage::GetTotalCardsInPackage(PullSourceManager::commonData.weeklyMissionStats[order].rewardId);
}

CardList GetWeeklyReward() { return CardPackage::GetTotalCardsInPackage(PullSourceManager::commonData.weeklyRewardId); }

Refusal Check(const ClaimWeeklyMission& action) {
    // The range is tested first because the order indexes the record on the next line.
    if (action.order < 0 || action.order >= WeeklyMissionData::kMissionCount) return Refusal::locked;
    if (Record().isGetReward[action.order]) return Refusal::maxed;
    return WeeklyMissionControl::CheckDoneWeeklyMission(action.order) ? Refusal() : Refusal::locked;
}

void Execute(const ClaimWeeklyMission& action) {
    if (Check(action)) return;
    Record().isGetReward[action.order] = true;
    GetCardPanel::Instance->ShowCard(GetMissionReward(action.order));
    PlayerActions::Tell({PlayerActionKind::claimWeeklyMission, action.order});
}

Refusal Check(const ClaimWeeklyCoffer& action) {
    // With four coffers and totalWeek 6, the current one is (6 - 1) % 4 = 1: coffers 0 and 1 may
    // be claimed, 2 and 3 are locked. At -1 even coffer 0 is locked.
    if (action.order < 0 || action.order > CurrentCoffer()) return Refusal::locked;
    return CofferStatus(action.order) == DailyRewardData::kNotTaken ? Refusal() : Refusal::maxed;
}

void Execute(const ClaimWeeklyCoffer& action) {
    if (Check(action)) return;
    // Marked before the cards are shown, so a repeated call is refused.
    CofferStatus(action.order) = DailyRewardData::kTaken;
    GetCardPanel::Instance->ShowCard(GetWeeklyReward());
    PlayerActions::Tell({PlayerActionKind::claimWeeklyCoffer, action.order});
}

}  // namespace wk
