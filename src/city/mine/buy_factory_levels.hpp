// The player buys the next levels of one of a factory's four properties: speed, diamond chance, gold or capacity.
#pragma once

#include "city/data/gold_mine_data.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct BuyFactoryLevels {
    int slot = 0;
    FactoryUpgrade row = kSpeedUpgrade;
    int levels = 1;  // asked for: no more are sold than are left below the tier's highest
};

// What the purchase comes to: the levels to be had, and their price after the discount.
struct FactoryLevelsOffer {
    int levels = 0;
    Number price;
};

struct FactoryLevelsBought {
    int levels = 0;
    int milestoneDiamonds = 0;  // already in the purse
};

FactoryLevelsOffer Offer(const BuyFactoryLevels& action);
// Locked when the slot is not owned, maxed when no level is left, or a shortage of gold.
Refusal Check(const BuyFactoryLevels& action);
// Pays, raises the levels, pays the milestones passed and the experience, and tells what the player did.
FactoryLevelsBought Execute(const BuyFactoryLevels& action);

}  // namespace wk
