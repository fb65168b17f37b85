// A circle or a turned box, and whether two of them overlap.
#pragma once

#include <optional>

#include "engine/math/geometry.hpp"

namespace wk {

struct ShapeHit {
    float fraction = 0;  // along the segment
    Vec2 normal;         // out of the shape; none when the segment starts inside
};

struct Shape {
    Vec2 centre;
    Vec2 halfSize;    // a circle has its radius in both
    Vec2 axis{1, 0};  // the unit direction of the box's width
    bool isCircle = false;

    Vec2 CrossAxis() const { return {-axis.y, axis.x}; }
    Rect Bounds() const;
    // The point of the shape, inside included, that is nearest to another.
    Vec2 Nearest(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    // Where a segment first meets the shape, inside included.
    std::optional<ShapeHit> Cast(Vec2 from, Vec2 to) const;
};

}  // namespace wk
