// The colours of content/art/palette.css that code needs too.
#pragma once

#include "engine/math/color.hpp"

namespace wk::palette {

inline constexpr Color kInk = Color::Hex(0x3A2216);
inline constexpr Color kShade = Color::Hex(0x141C2C, 0.72f);  // behind dialogs

// For outlined text and tints on dark panels.
inline constexpr Color kCream = Color::Hex(0xFFF6DC);
inline constexpr Color kGold = Color::Hex(0xFFEC80);
inline constexpr Color kGreen = Color::Hex(0xA8E25C);
inline constexpr Color kSky = Color::Hex(0xB8F2FF);
inline constexpr Color kRed = Color::Hex(0xFF8562);
inline constexpr Color kGrey = Color::Hex(0xC4BFB4);

// For plain text on paper.
inline constexpr Color kBrown = Color::Hex(0x784828);
inline constexpr Color kDarkGreen = Color::Hex(0x35853C);
inline constexpr Color kDarkRed = Color::Hex(0xA83030);

inline constexpr Color kSand = Color::Hex(0xF0C679);
inline constexpr Color kNavy = Color::Hex(0x27466E);

}  // namespace wk::palette
