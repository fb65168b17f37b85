// The player's army, steal turns and radar signals.
#pragma once

#include "battle/data/battle_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class BattleDataManager : public Singleton<BattleDataManager> {
public:
    BattleData data;
};

}  // namespace wk
