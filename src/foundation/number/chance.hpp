// Draws from the game's generator, with rates as percentages.
#pragma once

#include <span>

#include "engine/core/fault.hpp"
#include "engine/core/random.hpp"

namespace wk {

bool DrawChance(float rate);
// The index of the rate whose slot the draw falls in; the number of rates when it falls beyond their sum.
int DrawSlot(std::span<const float> rates);
// `start` when every value is excluded.
int DrawRangeExcept(int start, int end, std::span<const int> excepts);

template <class List>
const auto& DrawFrom(const List& list) {
    Require(!list.empty(), "nothing to pick from");
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace wk
