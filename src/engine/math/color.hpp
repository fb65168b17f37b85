// A colour with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

#include "engine/math/scalar.hpp"

namespace wk {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Red comes from bits 16 to 23, green from 8 to 15 and blue from the lowest eight: 0xFF8000
    // gives 1, about 0.5 and 0. Higher bits are dropped, so alpha comes only from the second
    // argument.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {ToFloat(rgb >> 16 & 0xFF) / 255, ToFloat(rgb >> 8 & 0xFF) / 255, ToFloat(rgb & 0xFF) / 255, alpha};
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Alpha is blended like the other channels. `t` is not clamped, so outside 0 to 1 the channels
// overshoot.
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace wk
