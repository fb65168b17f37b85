// The end panel's win is granted, once, by whichever of its buttons the player presses first.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

class RewardsView;

struct ClaimHuntReward {
    RewardsView* rewards = nullptr;  // the end panel's view, which holds what was won
};

// Holds a reward for the next claim; a new match drops one that was never claimed.
void OfferHuntReward(bool isOffered);
bool IsHuntRewardOffered();

// Busy when there is nothing left to grant.
Refusal Check(const ClaimHuntReward& action);
// Grants what the view shows and tells what the player did.
void Execute(const ClaimHuntReward& action);

}  // namespace wk
