#include "worldmap/hunt/flow/claim_hunt_reward.hpp"

#include "ui/rewards/rewards_view.hpp"

namespace wk {
namespace {

// The end panel shows a win once; both of its buttons grant it, so it must be paid only once.
bool isOffered = false;

}  // namespace

void OfferHuntReward(bool offered) { isOffered = offered; }
bool IsHuntRewardOffered() { return isOffered; }

Refusal Check(const ClaimHuntReward& action) {
    if (!isOffered || !action.rewards) return Refusal::busy;
    return {};
}

void Execute(const ClaimHuntReward& action) {
    if (Check(action)) return;
    isOffered = false;
    action.rewards->ClaimAllReward(1);
    PlayerActions::Tell({PlayerActionKind::claimHuntReward});
}

}  // namespace wk
