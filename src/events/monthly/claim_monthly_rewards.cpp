/*
 * Holds both kinds of claim on the monthly record, paying by the same path: check, mark, reveal,
 * tell. They are linked through the record, where the count of missions done opens the progress
 * steps. Preview and payment build their cards with the same functions.
 */
#include "events/monthly/claim_monthly_rewards.hpp"

#include "companions/data/beauty_card.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "missions/events/event_data_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

using Monthly = EventDataManager::BeautyMonthlyStats;
using Window = EventData::BeautyMonthlyData;

Window& Record() { return EventDataManager::Instance->data.beautyMonthlyData; }

}  // namespace

CardList MonthlyMissionReward() { return Monthly::RewardMission(); }

CardList MonthlyProgressReward(int step) {
    if (step == ClaimMonthlyProgress::kCompanion)
        return {std::make_shared<BeautyCard>(ToFloat(OnlEventsManager::currentBeautyEventId))};
    return Monthly::RewardProgress(step);
}

Refusal Check(const ClaimMonthlyMission& action) {
    if (action.slot < 0 || action.slot >= Window::kSlotCount) return Refusal::locked;
    // Tested before the mission itself, so a claimed slot answers maxed whatever its progress
    // says.
    if (Record().isGetMissionReward[action.slot]) return Refusal::maxed;
    const int kind = Record().currentMissionOrder[action.slot];
    return EventDataManager::CheckDoneMission(kind, action.slot) ? Refusal{} : Refusal::locked;
}

Refusal Check(const ClaimMonthlyProgress& action) {
    if (action.step < 0 || action.step > ClaimMonthlyProgress::kCompanion) return Refusal::locked;
    if (Record().isGetProgressReward[action.step]) return Refusal::maxed;
    // Strictly greater, because steps count from 0: with three missions done, steps 0 to 2 are
    // open and step 3 is locked.
    return Record().DoneMissionNumber() > action.step ? Refusal{} : Refusal::locked;
}

void Execute(const ClaimMonthlyMission& action) {
    if (Check(action)) return;
    // Set before the reveal and the telling, so code that runs from either already finds the slot
    // claimed.
    Record().isGetMissionReward[action.slot] = true;
    GetCardPanel::Instance->ShowCard(MonthlyMissionReward());
    PlayerActions::Tell({PlayerActionKind::claimMonthlyMission, action.slot});
}

void Execute(const ClaimMonthlyProgress& action) {
    if (Check(action)) return;
    // Each step has its own flag, so open steps can be claimed in any order.
    Record().isGetProgressReward[action.step] = true;
    GetCardPanel::Instance->ShowCard(MonthlyProgressReward(action.step));
    PlayerActions::Tell({PlayerActionKind::claimMonthlyProgress, action.step});
}

}  // namespace wk
