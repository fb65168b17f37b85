// Small float32 helpers, and the one way to turn a float into an integer.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace wk {

inline constexpr float kPi = std::numbers::pi_v<float>;

// Truncates toward zero and saturates; NaN gives 0. A plain cast would differ between Arm and x86.
template <std::signed_integral Int = int>
constexpr Int ToInt(std::floating_point auto value) {
    using Limits = std::numeric_limits<Int>;
    using Float = decltype(value);
    if (value != value) return 0;
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    if (value <= static_cast<Float>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

constexpr int SaturateToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr float ToFloat(std::integral auto value) { return static_cast<float>(value); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace wk
