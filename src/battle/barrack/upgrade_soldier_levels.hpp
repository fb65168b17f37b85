// The player buys the next levels of one soldier kind in the barrack, for gold.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct UpgradeSoldierLevels {
    int id = 0;      // the soldier kind
    int levels = 1;  // asked for: no more are sold than are left below the highest level
};

// What the purchase comes to: the levels to be had, their price, and that price after the discount.
struct SoldierLevelsOffer {
    int levels = 0;
    Number total;
    Number price;
};

// Gold for the step from `level` to the next: a tenth dearer every ten levels, and half again for each kind above 0.
int MoneyUpgradeAtLevel(int id, int level);
Number TotalMoneyUpgradeAtLevel(int id, int startLevel, int totalLevel);
// Levels still to be bought; none for a kind still locked.
int LevelToMax(int id);

SoldierLevelsOffer Offer(const UpgradeSoldierLevels& action);
// Locked while no soldier of the kind has stood in battle, maxed at the highest level, or a shortage of gold.
Refusal Check(const UpgradeSoldierLevels& action);
// Pays, raises the kind and its working row, grants the experience and tells what the player did.
int Execute(const UpgradeSoldierLevels& action);

}  // namespace wk
