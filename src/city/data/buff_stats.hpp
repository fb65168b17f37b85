// A game-table row that grants a buff.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/serial/describe.hpp"

namespace wk {

struct BuffStats {
    int id = 0;
    float buffValue = 0;

    WK_FIELDS(BuffStats, id, buffValue)
    // The tables hold whole values only. Which buffs there are is for the whole set of tables to say.
    bool AfterRead() {
        if (buffValue != std::trunc(buffValue)) return false;
        buffValue = std::clamp(buffValue, -kMostValue, kMostValue);
        return true;
    }

private:
    static constexpr float kMostValue = 10'000;
};

}  // namespace wk
