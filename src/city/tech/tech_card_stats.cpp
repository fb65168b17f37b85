/*
 * Draws a random value and duration for a new card from the ranges of its rarity, with the
 * duration in whole steps.
 */
#include "city/data/tech_card_stats.hpp"

#include "engine/core/random.hpp"

namespace wk {
namespace {

constexpr int kTimeStep = 30;

std::pair<int, int> Draw(const std::array<int, 2>& value, const std::array<int, 2>& time) {
    // Dividing first makes each time a multiple of 30: a bound of 100 becomes 3 steps, hence 90
    // seconds.
    return {Random::Range(value[0], value[1]), kTimeStep * Random::Range(time[0] / kTimeStep, time[1] / kTimeStep)};
}

}  // namespace

std::pair<int, int> TechCardStats::GetRandomStats(LevelCard level) const {
    switch (level) {
        case LevelCard::COMMON: return Draw(coeffCommonValue, timeCommonValue);
        case LevelCard::RARE: return Draw(coeffRareValue, timeRareValue);
        case LevelCard::VERYRARE: return Draw(coeffVeryRareValue, timeVeryRareValue);
    }
    // Reached only by a level outside the three, which gets zero for both.
    return {};
}

}  // namespace wk
