// Colours as four bytes in one word, red lowest.
#pragma once

#include <cstdint>

#include "engine/math/color.hpp"

namespace wk {

// Packs and unpacks pixels with shifts alone, so the layout is the same on any byte order.
inline constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF;

constexpr std::uint32_t PackPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}
constexpr std::uint32_t ChannelOf(std::uint32_t pixel, int index) { return pixel >> 8 * index & 0xFF; }
constexpr std::uint32_t AlphaOf(std::uint32_t pixel) { return pixel >> 24; }

// Values outside 0 to 1 are clamped first, or they would spill into the neighbouring channel. A
// channel of 0.5 becomes 128.
constexpr std::uint32_t ToPixel(Color color) {
    if (color == kWhite) return kWhitePixel;
    const auto byte = [](float channel) { return ToInt(Clamp01(channel) * 255 + 0.5f); };
    return PackPixel(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace wk
