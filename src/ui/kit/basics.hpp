// The kit's still pieces: canvases, pictures, panels and labels. Each adds a named child and returns what was put on
// it.
#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/node.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "ui/kit/layers.hpp"
#include "ui/kit/palette.hpp"

namespace wk::kit {

// Wherever the kit takes a picture's path, it is the part after "Textures/". An empty one is no picture.
Sprite Art(std::string_view path);

Node& ScreenCanvas(Node& parent, std::string name, Layer layer, int order = 0);
// At a position in world units; its children are laid out in canvas units.
Node& WorldCanvas(Node& parent, std::string name, Vec2 position, Sorting sorting);

// Keeps its proportions inside the box, or takes its own size if the placement gives none. Nine-slices stretch.
// Without a path it stays invisible until `sprite` is set.
Image& Picture(Node& parent, std::string name, const Placement& placement, std::string_view path = {});
Image& Solid(Node& parent, std::string name, const Placement& placement, Color color);
// Covers the parent and swallows touches.
Image& Shade(Node& parent, std::string name, Color color = palette::kShade);

enum class Surface {
    Dialog,  // heavy steel with rivets
    Steel,   // bars, boards and headers
    Paper,   // the cream sheet inside a dialog
    Row,     // a raised card on paper
    Groove,  // a hollow in paper
    Well,    // a dark hollow in steel
    Pill,    // a small dark plate for a number
    Bubble,  // white, for tips and speech
};
// Touches stop at a panel, so that they reach neither the map nor a shade behind it.
Image& Panel(Node& parent, std::string name, const Placement& placement, Surface surface);

// How a label looks. All of them shrink to fit their box, but never below a readable size.
struct Font {
    TextStyle style;
    Color color;
    bool isOutlined = true;

    constexpr Font Left() const {
        return With([](Font& font) { font.style.align = Align::Left; });
    }
    constexpr Font Right() const {
        return With([](Font& font) { font.style.align = Align::Right; });
    }
    constexpr Font Top() const {
        return With([](Font& font) { font.style.verticalAlign = VerticalAlign::Top; });
    }
    constexpr Font Wrapped() const {
        return With([](Font& font) { font.style.wrap = true; });
    }
    constexpr Font Tinted(Color tint) const {
        return With([tint](Font& font) { font.color = tint; });
    }

private:
    constexpr Font With(auto change) const {
        Font font = *this;
        change(font);
        return font;
    }
};

inline constexpr float kSmallestText = 30;

// White with an ink outline: titles, buttons, numbers, and anything on steel or over the map.
constexpr Font Outlined(float size) { return {{.size = size, .minSize = kSmallestText}, kWhite}; }
// Plain ink: headings on paper.
constexpr Font Ink(float size) { return {{.size = size, .minSize = kSmallestText}, palette::kInk, false}; }
// Lighter and wrapped: sentences on paper.
constexpr Font Prose(float size = 42) {
    return {{.size = size, .minSize = kSmallestText, .weight = FontWeight::Bold, .wrap = true}, palette::kInk, false};
}

// For numbers, times and names.
Text& Label(Node& parent, std::string name, const Placement& placement, const Font& font, std::string_view text = {});
// What a changing number or time is written with.
inline constexpr std::u32string_view kAmountCharacters = U"0123456789.:+-KMB";
// For a number or a time that changes while it shows: a balance as its coins land, a stake, a countdown. Its digits
// are made whenever it is first drawn at a size, so that no change rasterises them in the middle of play.
Text& Amount(Node& parent, std::string name, const Placement& placement, const Font& font, std::string_view text = {});
// For everything that is translated.
ChangeTextLanguageControl& Words(Node& parent, std::string name, const Placement& placement, const Font& font,
                                 TextData preset = {});

}  // namespace wk::kit
