// The player's army, steal turns and radar signals.
#pragma once

#include <utility>

#include "battle/data/battle_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class BattleDataManager : public Singleton<BattleDataManager> {
public:
    static constexpr int starTankMax = 5;

    // Which star picture a tier shows, and how many of it.
    static constexpr std::pair<int, int> StarUnit(int tier) { return {tier / starTankMax, tier % starTankMax + 1}; }
    // The tier at which a tank of this rarity joins.
    static constexpr int TierForRareLevel(int rareType) { return rareType == 0 ? 2 : rareType == 1 ? 3 : 4; }

    BattleData data;
};

}  // namespace wk
