/*
 * Draws a currency card's coefficient at random between the two bounds kept for its rarity, and
 * gives 0 for a level that is none of the three.
 */
#include "ui/data/currency_card_stats.hpp"

#include "engine/core/random.hpp"

namespace wk {

int CurrencyCardStats::GetRandomStats(LevelCard level) const {
    const auto draw = [](const std::array<int, 2>& range) { return Random::Range(range[0], range[1]); };
    switch (level) {
        case LevelCard::COMMON: return draw(coeffCommonValue);
        case LevelCard::RARE: return draw(coeffRareValue);
        case LevelCard::VERYRARE: return draw(coeffVeryRareValue);
    }
    return 0;
}

}  // namespace wk
