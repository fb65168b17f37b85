// The player takes one of the gift store's diamond packs, which are free.
#pragma once

#include "events/offers/diamond_packs.hpp"
#include "foundation/actions/player_action.hpp"
#include "ui/money/held_money.hpp"

namespace wk {

struct TakeDiamondPack {
    int order = 0;
};

struct DiamondPackTaken {
    Number diamonds;
    HeldMoney::Id hold = 0;  // off the counter until its icons fly
    bool wasFirstGrant = false;
};

// What the pack gives now.
Number Offer(const TakeDiamondPack& action);
// Locked for a pack that is not there.
Refusal Check(const TakeDiamondPack& action);
// Credits the diamonds at once, marks the first grant on this device, and tells it.
DiamondPackTaken Execute(const TakeDiamondPack& action);

}  // namespace wk
