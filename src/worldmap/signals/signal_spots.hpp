// Where on the world map a radar signal points: a free spot of its kind, and for a battle one within reach.
#pragma once

#include <span>

#include "battle/data/battle_data.hpp"

namespace wk {

struct SignalSpotRules {
    int attackableZombie = 0;  // the frontier
    int roundCount = 1;        // rounds there are; no band goes past the last
};

// `held` lists the spots that signals of the signal's kind hold, its own current spot included. When every candidate is
// held, the signal keeps the spot it has.
int DrawSignalSpot(const BattleData::SignalData& signal, std::span<const int> held, const SignalSpotRules& rules);

// The round levels that a battle signal of this rarity may point at, first and last.
std::pair<int, int> BattleBand(int diffLevel, int attackableZombie, int roundCount);

}  // namespace wk
