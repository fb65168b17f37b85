// The player claims the reward of the daily task that is done, or opens one of the day's four chests.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct ClaimDailyMission {
    int multiple = 1;  // ten after a video; Friday doubles it
};

struct ClaimDailyChest {
    int chest = 0;
};

// Locked while the task is not done; the day may have ended during a video.
Refusal Check(const ClaimDailyMission& action);
// Grants the reward on show, counts the task as passed and starts the next.
void Execute(const ClaimDailyMission& action);

// Locked before its five tasks are claimed, maxed once opened.
Refusal Check(const ClaimDailyChest& action);
// Grants what the chest's reward view shows.
void Execute(const ClaimDailyChest& action);

}  // namespace wk
