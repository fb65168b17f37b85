// The gold mine: the factories that the player owns.
#pragma once

#include "city/data/gold_mine_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class GoldFactoryDataManager : public Singleton<GoldFactoryDataManager> {
public:
    GoldMineData data;
    int goldMineCoeff = 0;  // what one unit of a gold reward is worth
};

}  // namespace wk
