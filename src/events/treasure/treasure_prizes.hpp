// The prizes that the lucky treasure's spinners show until the player takes one of them.
#pragma once

#include <vector>

#include "city/data/techs_data.hpp"
#include "events/treasure/treasure_draw.hpp"
#include "foundation/actions/player_action.hpp"

namespace wk {

// They live in the tech record, so that quitting the game loses no spin; the cards are made from it again only when
// it changes, as a load or a pull does, and are the same cards in between.
struct TreasurePrizes {
    // One for each spinner, or none between spins.
    static const std::vector<CardPtr>& Waiting();
    static bool IsWaiting() { return !Waiting().empty(); }
    static void Hold(std::vector<CardPtr> prizes);
    // The waiting prizes, which then are gone.
    static std::vector<CardPtr> Take();
    static void Drop() { Hold({}); }

private:
    static inline std::vector<CardPtr> cards;
    static inline std::vector<TreasurePrizeData> madeFrom;
};

struct TreasureSpun {
    std::vector<CardPtr> prizes;  // by spinner; empty when refused
};

// Draws a prize for each spinner and tells each one, for the daily task of its kind.
TreasureSpun DrawTreasurePrizes(const RarityRate& rates);

}  // namespace wk
