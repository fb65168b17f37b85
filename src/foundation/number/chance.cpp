/*
 * Compares one draw between 0 and 100 with percentages, or picks evenly from what remains of a
 * range.
 */
#include "foundation/number/chance.hpp"

#include <algorithm>
#include <vector>

namespace wk {
namespace {

constexpr float kWholePercent = 100;

}  // namespace

bool DrawChance(float rate) { return Random::Range(0.0f, kWholePercent) < rate; }

// Lays the rates end to end: with 50 and 30, a draw of 65 gives slot 1 and 90 gives 2. A rate of 0
// is never hit.
int DrawSlot(std::span<const float> rates) {
    const float draw = Random::Range(0.0f, kWholePercent);
    float lower = 0;
    int slot = 0;
    for (; slot < std::ssize(rates) && !(lower <= draw && draw < lower + rates[slot]); ++slot) lower += rates[slot];
    return slot;
}

int DrawRangeExcept(int start, int end, std::span<const int> excepts) {
    std::vector<int> allowed;
    for (int value = start; value < end; ++value)
        if (std::ranges::find(excepts, value) == excepts.end()) allowed.push_back(value);
    return allowed.empty() ? start : DrawFrom(allowed);
}

}  // namespace wk
