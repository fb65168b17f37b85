#include "rescue/scene/claim_rescue_rewards.hpp"

#include "rescue/map/map_level_manager.hpp"

namespace wk {
namespace {

// Nothing to claim until a win, and nothing again after the claim.
bool isClaimable = false;

}  // namespace

void NewRescueWin() { isClaimable = true; }

Refusal Check(const ClaimRescueRewards& /*action*/) {
    if (!isClaimable) return Refusal::busy;
    return {};
}

std::vector<CardShow> Execute(const ClaimRescueRewards& action) {
    if (Check(action)) return {};
    isClaimable = false;
    std::vector<CardShow> shows;
    for (const CardPtr& card : MapLevelManager::GetMapRewards()) shows.push_back(card->Grant(1));
    PlayerActions::Tell({PlayerActionKind::claimRescueRewards, action.map});
    return shows;
}

}  // namespace wk
