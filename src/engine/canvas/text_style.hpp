// How a text is set in its box.
#pragma once

#include <cstdint>

#include "engine/render/font.hpp"

namespace wk {

enum class Align : std::uint8_t { Left, Centre, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    float size = 40;
    // Above 0, the text shrinks to fit its box, down to this size; what still does not fit ends in an ellipsis.
    float minSize = 0;
    FontWeight weight = FontWeight::Black;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace wk
