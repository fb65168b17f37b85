// The player takes a timed pack that its banner offers.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct GrantGiftPack {
    int order = 0;
};

// Locked for a pack that does not exist. A pack that ran out while its banner was open still grants.
Refusal Check(const GrantGiftPack& action);
// Ends the pack's hour and hands its cards to the reveal, which grants them.
CardList Execute(const GrantGiftPack& action);

}  // namespace wk
