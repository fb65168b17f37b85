// The prizes that the lucky treasure's spinners show until the player takes one of them.
#pragma once

#include <vector>

#include "events/treasure/treasure_draw.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

struct TreasurePrizes {
    // One for each spinner, or none between spins.
    static const std::vector<CardPtr>& Waiting() { return waiting; }
    static bool IsWaiting() { return !waiting.empty(); }
    static void Drop() { waiting.clear(); }

    static inline std::vector<CardPtr> waiting;  // the spins and the claim write it
};

struct TreasureSpun {
    std::vector<CardPtr> prizes;  // by spinner; empty when refused
};

// Draws a prize for each spinner and tells each one, for the daily task of its kind.
TreasureSpun DrawTreasurePrizes(const RarityRate& rates);

}  // namespace wk
