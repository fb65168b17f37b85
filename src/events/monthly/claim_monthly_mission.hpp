// The player claims what a finished mission of the monthly companion event pays.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimMonthlyMission {
    int slot = 0;  // 0 to 4
};

// What the claim would pay, for showing.
CardList MonthlyMissionReward();

// Locked before its mission is done, maxed once claimed. The record decides, not the red dots, so that a new window's
// rewards wait for its own missions.
Refusal Check(const ClaimMonthlyMission& action);
// Marks the claim, hands the cards to the reveal, which grants them, and tells it.
void Execute(const ClaimMonthlyMission& action);

}  // namespace wk
