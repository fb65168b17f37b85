// Where a node's rectangle lies in its parent's, and short ways to say so in a layout.
#pragma once

#include "engine/math/geometry.hpp"

namespace wk {

struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 position;   // of the pivot, from its point between the anchors
    Vec2 sizeDelta;  // added to the size that the anchors span
    Vec2 pivot{0.5f, 0.5f};

    // The position then names this point of the rectangle instead of its centre.
    constexpr Placement Pivot(float x, float y) const { return {anchorMin, anchorMax, position, sizeDelta, {x, y}}; }

    constexpr Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin) + sizeDelta; }
    constexpr Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
    // Around the pivot, which is the node's origin.
    constexpr Rect RectIn(const Rect& parent) const {
        const Vec2 size = SizeIn(parent);
        return {-size * pivot, size - size * pivot};
    }
};

// at::Top(0, -80, 300, 100) is a 300 x 100 box whose centre lies 80 below the middle of the parent's top edge.
namespace at {

constexpr Placement Anchor(Vec2 anchor, float x, float y, float w = 0, float h = 0) {
    return {anchor, anchor, {x, y}, {w, h}};
}
constexpr Placement Centre(float x = 0, float y = 0, float w = 0, float h = 0) {
    return Anchor({0.5f, 0.5f}, x, y, w, h);
}
constexpr Placement Top(float x, float y, float w = 0, float h = 0) { return Anchor({0.5f, 1}, x, y, w, h); }
constexpr Placement Bottom(float x, float y, float w = 0, float h = 0) { return Anchor({0.5f, 0}, x, y, w, h); }
constexpr Placement Left(float x, float y, float w = 0, float h = 0) { return Anchor({0, 0.5f}, x, y, w, h); }
constexpr Placement Right(float x, float y, float w = 0, float h = 0) { return Anchor({1, 0.5f}, x, y, w, h); }
constexpr Placement TopLeft(float x, float y, float w = 0, float h = 0) { return Anchor({0, 1}, x, y, w, h); }
constexpr Placement TopRight(float x, float y, float w = 0, float h = 0) { return Anchor({1, 1}, x, y, w, h); }
constexpr Placement BottomLeft(float x, float y, float w = 0, float h = 0) { return Anchor({0, 0}, x, y, w, h); }
constexpr Placement BottomRight(float x, float y, float w = 0, float h = 0) { return Anchor({1, 0}, x, y, w, h); }

// The whole parent, less these margins.
constexpr Placement Fill(float left, float top, float right, float bottom) {
    return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

// A band across the parent, `gap` away from its top or bottom edge.
constexpr Placement TopBand(float gap, float height, float sideMargin = 0) {
    return {{0, 1}, {1, 1}, {0, -gap - height / 2}, {-2 * sideMargin, height}};
}
constexpr Placement BottomBand(float gap, float height, float sideMargin = 0) {
    return {{0, 0}, {1, 0}, {0, gap + height / 2}, {-2 * sideMargin, height}};
}

}  // namespace at
}  // namespace wk
