/*
 * Decides from the saved record whether a mission slot can be claimed, and carries the claim out.
 */
#include "events/monthly/claim_monthly_mission.hpp"

#include "missions/events/event_data_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

EventData::BeautyMonthlyData& Record() { return EventDataManager::Instance->data.beautyMonthlyData; }

}  // namespace

CardList MonthlyMissionReward() { return EventDataManager::BeautyMonthlyStats::RewardMission(); }

Refusal Check(const ClaimMonthlyMission& action) {
    // Must come first, since the slot indexes the record's arrays below.
    if (action.slot < 0 || action.slot >= EventData::BeautyMonthlyData::kSlotCount) return Refusal::locked;
    if (Record().isGetMissionReward[action.slot]) return Refusal::maxed;
    const int kind = Record().currentMissionOrder[action.slot];
    return EventDataManager::CheckDoneMission(kind, action.slot) ? Refusal{} : Refusal::locked;
}

void Execute(const ClaimMonthlyMission& action) {
    if (Check(action)) return;
    // Marked before the cards are shown, so that a second Execute for this slot is refused and
    // pays nothing more.
    Record().isGetMissionReward[action.slot] = true;
    GetCardPanel::Instance->ShowCard(MonthlyMissionReward());
    PlayerActions::Tell({PlayerActionKind::claimMonthlyMission, action.slot});
}

}  // namespace wk
