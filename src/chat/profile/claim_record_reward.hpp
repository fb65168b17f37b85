// The player takes what a record's newest rank brings. One reward waits per record: that of its highest rank.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimRecordReward {
    int record = 0;  // RecordManager::Order
};

// Maxed when nothing waits.
Refusal Check(const ClaimRecordReward& action);
// The cards, for the reveal to grant. Empty when refused.
CardList Execute(const ClaimRecordReward& action);
// What the reward holds, to be shown before it is taken.
CardList RewardOf(const ClaimRecordReward& action);

}  // namespace wk
