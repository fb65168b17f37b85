// Brings a value read from outside into the range that its use allows.
#pragma once

#include <algorithm>
#include <array>
#include <ranges>
#include <type_traits>

namespace wk {

constexpr void Bound(int& value, int lowest, int highest) { value = std::clamp(value, lowest, highest); }

// NaN counts as the lowest.
constexpr void Bound(float& value, float lowest, float highest) {
    value = value == value ? std::clamp(value, lowest, highest) : lowest;
}

template <std::ranges::range List, class T>
    requires(!std::is_arithmetic_v<List>)
constexpr void Bound(List& values, T lowest, T highest) {
    for (auto& value : values) Bound(value, lowest, highest);
}

// A range whose second value is its end: that end stays after its start.
constexpr void BoundRange(std::array<int, 2>& range, int lowest, int highest) {
    Bound(range, lowest, highest - 1);
    range[1] = std::max(range[1], range[0] + 1);
}

}  // namespace wk
