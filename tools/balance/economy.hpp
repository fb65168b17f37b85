// What the tables' economy has given a player who reaches a round: the pay of the rounds before, once each on
// normal, and the army it buys.
#pragma once

#include "remote/data/firebase_common_data.hpp"

namespace wk::balance {

// Gold rewards are in units of the mines' output: this is that of ten factories, as a city has by the middle of the
// chapters.
inline constexpr int kMinesOutput = 1000;

struct Economy {
    double goldPaid = 0;  // in units of the mines' output, which the city raises
    double potionsPaid = 0;
    int soldierLevel = 0;  // of every kind, bought with that gold at `kMinesOutput`
    int tanks = 1;         // the starting R tank and the ones those potions recruit, up to the five slots
};

Economy EconomyBefore(const FirebaseCommonData& tables, int round);

}  // namespace wk::balance
