// The player claims a box of the login calendar: today's, a missed one after a video, or today's again after a video.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimLoginReward {
    int day = 0;  // the box, from 0
    bool isTheFirstReceive = true;
};

// The same for every box, with the diamonds that the Benefit Center adds.
CardList LoginRewardCards();

// A first claim is maxed once the box is taken or given up; a second is locked before the first and maxed after it.
Refusal Check(const ClaimLoginReward& action);
// Hands the cards to the reveal, which grants them, and marks the box.
void Execute(const ClaimLoginReward& action);

}  // namespace wk
