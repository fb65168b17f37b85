// The saved gold mine: every factory the player owns.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

struct GoldFactoryData {
    int tier = 0;
    std::array<int, 4> upgradedNumber = {};         // levels in this tier: speed, diamond chance, gold, capacity
    std::array<Number, 2> productInContainer = {};  // gold and diamonds waiting
    int currentCapacity = 0;                        // products waiting

    WK_FIELDS(GoldFactoryData, tier, upgradedNumber, productInContainer, currentCapacity)
};

struct GoldMineData {
    std::vector<std::shared_ptr<GoldFactoryData>> listGoldFactory;  // in slot order; shared with their engines
    int autoCollectTime = 0;                                        // seconds left

    void SetupDefault() { *this = {}; }

    WK_FIELDS(GoldMineData, listGoldFactory, autoCollectTime)
};

}  // namespace wk
