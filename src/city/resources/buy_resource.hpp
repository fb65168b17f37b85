// The player buys resources for a house on the map, with gold: the house fills and its countdown starts anew.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

class ResourceHouseManagerBase;

struct BuyResource {
    ResourceHouseManagerBase* house = nullptr;
    Number amount;  // whole units; the house takes no more than it has room for
};

// In gold. Nothing is refused for nothing: the purchase of none still counts.
Currency Offer(const BuyResource& action);
// Locked without a house, or a shortage.
Refusal Check(const BuyResource& action);
// Pays, fills the house and tells what the player did.
void Execute(const BuyResource& action);

}  // namespace wk
