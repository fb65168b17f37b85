// The player takes the gift that an announcement in the chat handed out. There is one at a time.
#pragma once

#include "foundation/actions/player_action.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

struct ClaimChatGift {};

// Locked when no gift waits.
Refusal Check(const ClaimChatGift& action);
// Draws one of the gift's packages; the cards are for the reveal to grant.
CardList Execute(const ClaimChatGift& action);

}  // namespace wk
