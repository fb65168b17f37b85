// The player claims a weekly mission that is done, or one of the four weekly coffers.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimWeeklyMission {
    int order = 0;  // WeeklyMissionControl::Order
};

struct ClaimWeeklyCoffer {
    int order = 0;  // a missed one is paid for with a video before it is claimed
};

CardList GetMissionReward(int order);
CardList GetWeeklyReward();

// Locked before the target is reached, maxed once claimed.
Refusal Check(const ClaimWeeklyMission& action);
// Marks it claimed and hands its cards to the reveal, which grants them.
void Execute(const ClaimWeeklyMission& action);

// Locked before its week has come, maxed once taken.
Refusal Check(const ClaimWeeklyCoffer& action);
void Execute(const ClaimWeeklyCoffer& action);

}  // namespace wk
