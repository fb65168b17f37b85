/*
 * Checks which map spot DrawSignalSpot gives a signal and which rounds BattleBand allows a battle
 * signal. The draw is random, so the tests seed the generator and compare the whole set of spots
 * from many draws. When the whole range is held, a single draw settles it.
 */
#include "worldmap/signals/signal_spots.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.hpp"

namespace wk {
namespace {

using Signal = BattleData::SignalData;

// The set sorts the spots and drops repeats, so ElementsAre demands that every free spot turned up
// and no other.
std::set<int> Draws(const Signal& signal, std::vector<int> held, SignalSpotRules rules) {
    std::set<int> spots;
    for (int i = 0; i < 200; ++i) spots.insert(DrawSignalSpot(signal, held, rules));
    return spots;
}

TEST(SignalSpotsTest, ABattleBandFollowsTheFrontierAndStopsAtTheLastRound) {
    // Every row fits max(frontier, 2) + 2 * rarity - 2 and the round after it, both capped at
    // rounds - 1.
    const struct {
        int rarity, frontier, rounds, first, last;
    } cases[] = {
        {1, 0, 60, 2, 3},    {0, 7, 60, 5, 6},    {2, 7, 60, 9, 10},   {0, 1, 60, 0, 1},
        {2, 58, 60, 59, 59}, {1, 59, 60, 59, 59}, {0, 70, 60, 59, 59},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleBand(c.rarity, c.frontier, c.rounds), std::pair(c.first, c.last))
            << c.rarity << " at " << c.frontier;
}

TEST(SignalSpotsTest, ASpotIsNeverOneAlreadyHeld) {
    Random::Seed(5);
    Signal rescue{.type = SignalType::Rescue, .orderOnMap = 3};
    EXPECT_THAT(Draws(rescue, {3, 8}, {}), testing::ElementsAre(0, 1, 2, 4, 5, 6, 7, 9));

    const Signal battle{.type = SignalType::Battle, .diffLevel = 1, .orderOnMap = 7};
    // Rounds 2 and 3, at three spots a round, are spots 6 to 11, less the held ones.
    EXPECT_THAT(Draws(battle, {6, 7, 10}, {.attackableZombie = 0, .roundCount = 60}), testing::ElementsAre(8, 9, 11));
    EXPECT_THAT(Draws(battle, {}, {.attackableZombie = 60, .roundCount = 60}), testing::ElementsAre(177, 178, 179));
}

TEST(SignalSpotsTest, AFullBandKeepsTheSignalWhereItIs) {
    const Signal battle{.type = SignalType::Battle, .diffLevel = 0, .orderOnMap = 4};
    EXPECT_EQ(DrawSignalSpot(battle, std::vector{0, 1, 2, 3, 4, 5}, {.attackableZombie = 0, .roundCount = 60}), 4);
    const Signal hunt{.type = SignalType::Pvp, .orderOnMap = 2};
    EXPECT_EQ(DrawSignalSpot(hunt, std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}), 2);
}

}  // namespace
}  // namespace wk
