// A circle or a turned box, and whether two of them overlap.
#pragma once

#include "engine/math/geometry.hpp"

namespace wk {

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
};

}  // namespace wk
