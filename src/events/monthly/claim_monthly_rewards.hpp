// The player claims what the monthly companion event pays: a finished mission, a progress reward or the companion.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimMonthlyMission {
    int slot = 0;  // 0 to 4
};

struct ClaimMonthlyProgress {
    static constexpr int kCompanion = 4;
    int step = 0;  // 0 to 3 open at one to four claimed missions, and the companion at five
};

// What each claim would pay, for showing.
CardList MonthlyMissionReward();
CardList MonthlyProgressReward(int step);

// Locked before its mission is done, maxed once claimed. The record decides, not the red dots, so that a new window's
// rewards wait for its own missions.
Refusal Check(const ClaimMonthlyMission& action);
Refusal Check(const ClaimMonthlyProgress& action);
// Each marks the claim, hands the cards to the reveal, which grants them, and tells it.
void Execute(const ClaimMonthlyMission& action);
void Execute(const ClaimMonthlyProgress& action);

}  // namespace wk
