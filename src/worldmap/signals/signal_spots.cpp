/*
 * Picks the map spot for a radar signal at random among the free ones of its range. Battle signals
 * get a range from BattleBand, by rarity and frontier; the other kinds share spots 0 to 9.
 */
#include "worldmap/signals/signal_spots.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/random.hpp"

namespace wk {
namespace {

constexpr int kSignalSpots = 10;  // rescue and hunt buildings 0 to 9
constexpr int kSpotsPerRound = 3;
constexpr int kBandWidth = 2;
constexpr int kFirstFullBand = 2;  // below this frontier the bands start at round 0

}  // namespace

// With frontier 5 and rarity 1 the band starts at 5 - 2 + 2 = 5 and covers rounds 5 and 6. If
// there are only 6 rounds, both ends stop at 5.
std::pair<int, int> BattleBand(int diffLevel, int attackableZombie, int roundCount) {
    const int rarity = std::clamp(diffLevel, 0, 2);
    const int first = attackableZombie >= kFirstFullBand ? attackableZombie - kFirstFullBand + rarity * kBandWidth
                                                         : rarity * kBandWidth;
    const int lastRound = std::max(roundCount - 1, 0);
    return {std::min(first, lastRound), std::min(first + kBandWidth - 1, lastRound)};
}

int DrawSignalSpot(const BattleData::SignalData& signal, std::span<const int> held, const SignalSpotRules& rules) {
    int first = 0;
    int last = kSignalSpots - 1;
    if (signal.type == SignalType::Battle) {
        const auto [low, high] = BattleBand(signal.diffLevel, rules.attackableZombie, rules.roundCount);
        // Each round has three spots in a row, so rounds 5 to 6 give spots 15 to 20.
        first = low * kSpotsPerRound;
        last = high * kSpotsPerRound + kSpotsPerRound - 1;
    }
    std::vector<int> free;
    for (int order = first; order <= last; ++order)
        if (std::ranges::find(held, order) == held.end()) free.push_back(order);
    if (free.empty()) return signal.orderOnMap;
    return free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

}  // namespace wk
