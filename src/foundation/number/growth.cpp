/*
 * Applies a percentage repeatedly, either to a plain int or to a `Number`.
 */
#include "foundation/number/growth.hpp"

#include <limits>
#include <utility>

#include "engine/math/scalar.hpp"

namespace wk {
namespace {

constexpr float kWholePercent = 100;

}  // namespace

int Grow(int start, int steps, int percent) {
    const float factor = 1 + ToFloat(percent) / kWholePercent;
    int value = start;
    for (int i = 0; i < steps; ++i) {
        // Small values can stand still: 10 at 5 percent gives 10.5, cut back to 10, and the loop
        // ends early.
        const int next = ToInt(ToFloat(value) * factor);
        if (next < 0) return std::numeric_limits<int>::max();
        if (next == std::exchange(value, next)) break;  // no later step would change it either
    }
    return value;
}

Number Grow(Number start, int steps, int percent) {
    for (int i = 0; i < steps; ++i) start.AddNumberSelf(start.Multiply(ToFloat(percent) / kWholePercent));
    return start;
}

// Adds each value before growing it: 100 at 25 percent over three steps gives 100 + 125 + 156 =
// 381.
Number GrowthTotal(Number start, int steps, int percent) {
    Number total;
    for (int i = 0; i < steps; ++i) {
        total.AddNumberSelf(start);
        start = Grow(std::move(start), 1, percent);
    }
    return total;
}

}  // namespace wk
