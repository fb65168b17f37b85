// The player claims the VIP chests: the one-time reward of the next level, and the day's reward of the current one.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimVipReward {};
struct ClaimVipDailyReward {};

// The next level's reward, which waits until the player's VIP level reaches it; none after the last.
CardList VipLevelRewardCards();
CardList VipDailyRewardCards();

// Maxed after the last level's reward, locked while the next waits for its level.
Refusal Check(const ClaimVipReward& action);
// Hands the cards to the reveal, which grants them, and moves on to the next level's reward.
void Execute(const ClaimVipReward& action);

// Maxed once taken today.
Refusal Check(const ClaimVipDailyReward& action);
// Grants what the reward view shows.
void Execute(const ClaimVipDailyReward& action);

}  // namespace wk
