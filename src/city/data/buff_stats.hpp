// A game-table row that grants a buff.
#pragma once

#include <cmath>

#include "engine/serial/describe.hpp"

namespace wk {

struct BuffStats {
    int id = 0;
    float buffValue = 0;

    WK_FIELDS(BuffStats, id, buffValue)
    // The tables hold whole values only.
    bool AfterRead() const { return buffValue == std::trunc(buffValue); }
};

}  // namespace wk
