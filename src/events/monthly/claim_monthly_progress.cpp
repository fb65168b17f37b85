/*
 * Decides and pays the progress rewards, with the companion as the last step. A step opens by the
 * number of missions done and is closed by its own flag in the record.
 */
#include "events/monthly/claim_monthly_progress.hpp"

#include "companions/data/beauty_card.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "missions/events/event_data_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

EventData::BeautyMonthlyData& Record() { return EventDataManager::Instance->data.beautyMonthlyData; }

}  // namespace

CardList MonthlyProgressReward(int step) {
    // The companion is the one whose window runs at the time of the call.
    if (step == ClaimMonthlyProgress::kCompanion)
        return {std::make_shared<BeautyCard>(ToFloat(OnlEventsManager::currentBeautyEventId))};
    return EventDataManager::BeautyMonthlyStats::RewardProgress(step);
}

Refusal Check(const ClaimMonthlyProgress& action) {
    if (action.step < 0 || action.step > ClaimMonthlyProgress::kCompanion) return Refusal::locked;
    if (Record().isGetProgressReward[action.step]) return Refusal::maxed;
    // Steps count from 0, so step 0 needs one mission and the companion, step 4, needs five.
    return Record().DoneMissionNumber() > action.step ? Refusal{} : Refusal::locked;
}

void Execute(const ClaimMonthlyProgress& action) {
    if (Check(action)) return;
    Record().isGetProgressReward[action.step] = true;
    GetCardPanel::Instance->ShowCard(MonthlyProgressReward(action.step));
    PlayerActions::Tell({PlayerActionKind::claimMonthlyProgress, action.step});
}

}  // namespace wk
