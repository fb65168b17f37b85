// The player buys the next level of a resource house or of a special building, for potions or for diamonds.
#pragma once

#include "city/data/construction_type.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct BuyConstructionLevel {
    ConstructionType construction = BuildingType::MainBuilding;
    CurrencyType currency = CurrencyType::diamond;  // or potions, at half the price
};

Currency Offer(const BuyConstructionLevel& action);
// Locked while its level is not below its requirement's, or for a currency that does not buy levels; or a shortage.
Refusal Check(const BuyConstructionLevel& action);
// Pays, raises the level (all the towers, or all the barriers, together) and tells what the player did.
void Execute(const BuyConstructionLevel& action);

}  // namespace wk
