// The player claims a progress reward of the monthly companion event, or at five missions the companion herself.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimMonthlyProgress {
    static constexpr int kCompanion = 4;
    int step = 0;  // 0 to 3 open at one to four claimed missions, and the companion at five
};

// What the claim would pay, for showing.
CardList MonthlyProgressReward(int step);

// Locked before enough missions are done, maxed once claimed; decided by the record, as the missions' claims are.
Refusal Check(const ClaimMonthlyProgress& action);
// Marks the claim, hands the cards to the reveal, which grants them, and tells it.
void Execute(const ClaimMonthlyProgress& action);

}  // namespace wk
