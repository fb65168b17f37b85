/*
 * Repairs a tech record after it is read, dropping empty entries and malformed prizes and raising
 * a negative count of free spins to 0.
 */
#include "city/data/techs_data.hpp"

#include <algorithm>
#include <cmath>

namespace wk {

// The range checks guard kind and level as indices, and isfinite also rejects NaN and infinity.
bool TreasurePrizeData::IsCard() const {
    return kind >= 0 && kind < kKinds && level >= 0 && level < kEnumCount<LevelCard> && std::isfinite(value) &&
           value >= 0 && time >= 0;
}

bool TechsData::AfterRead() {
    std::erase_if(listCardBuffStore, [](const auto& stored) { return !stored || !stored->techData; });
    std::erase(listCurrentTech, nullptr);
    std::erase_if(luckyTreasurePrizes, [](const TreasurePrizeData& prize) { return !prize.IsCard(); });
    freeTurnsToSpin = std::max(freeTurnsToSpin, 0);
    return true;
}

}  // namespace wk
