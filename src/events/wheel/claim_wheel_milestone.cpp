/*
 * Claims a milestone of the wheel's point bar: it marks the milestone, restarts a finished bar and
 * reveals the cards.
 */
#include "events/wheel/claim_wheel_milestone.hpp"

#include "missions/events/event_data_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

using Noel = EventDataManager::NoelEventStats;

EventData::NoelWheelData& Wheel() { return EventDataManager::Instance->data.noelWheelData; }

constexpr int kLastMileStone = static_cast<int>(Noel::pointRewardMileStones.size()) - 1;

}  // namespace

bool IsMileStoneReady(int order) {
    // The range is tested first, as the order indexes both arrays.
    return order >= 0 && order <= kLastMileStone && !Wheel().rewardState[order] &&
           Wheel().currentPoint >= Noel::pointRewardMileStones[order];
}

Refusal Check(const ClaimWheelMileStone& action) {
    return IsMileStoneReady(action.order) ? Refusal{} : Refusal::locked;
}

WheelMileStoneClaimed Execute(const ClaimWheelMileStone& action) {
    if (Check(action)) return {};
    auto& wheel = Wheel();
    WheelMileStoneClaimed claimed{action.order < kLastMileStone ? Noel::RewardCards(action.order)
                                                                : EventDataManager::RandomLastReward()};
    // Marked before the test below, so that the claim which completes the set also restarts the
    // bar.
    wheel.rewardState[action.order] = true;
    if (wheel.currentPoint >= Noel::pointMax && std::ranges::all_of(wheel.rewardState, std::identity{})) {
        // Points over the maximum carry on: if pointMax were 100, then 130 points would leave 30
        // on the new bar.
        wheel.currentPoint -= Noel::pointMax;
        wheel.rewardState = {};
        claimed.isBarRestarted = true;
    }
    GetCardPanel::Instance->ShowCard(claimed.cards);
    PlayerActions::Tell({PlayerActionKind::claimNoelWheelMileStone, action.order});
    return claimed;
}

}  // namespace wk
