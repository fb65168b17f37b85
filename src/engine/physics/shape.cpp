#include "engine/physics/shape.hpp"

namespace wk {
namespace {

// Half the length of a box's shadow on a direction.
float Reach(const Shape& box, Vec2 direction) {
    return std::abs(Dot(box.axis, direction)) * box.halfSize.x +
           std::abs(Dot(box.CrossAxis(), direction)) * box.halfSize.y;
}

}  // namespace

Rect Shape::Bounds() const {
    return Rect::Around(centre, (isCircle ? halfSize : Vec2{Reach(*this, {1, 0}), Reach(*this, {0, 1})}) * 2);
}

Vec2 Shape::Nearest(Vec2 point) const {
    if (isCircle) return MoveTowards(centre, point, halfSize.x);
    return centre + axis * std::clamp(Dot(point - centre, axis), -halfSize.x, halfSize.x) +
           CrossAxis() * std::clamp(Dot(point - centre, CrossAxis()), -halfSize.y, halfSize.y);
}

bool Shape::Overlaps(const Shape& other) const {
    if (isCircle) return Distance(centre, other.Nearest(centre)) <= halfSize.x;
    if (other.isCircle) return other.Overlaps(*this);
    for (const Vec2 direction : {axis, CrossAxis(), other.axis, other.CrossAxis()})
        if (std::abs(Dot(other.centre - centre, direction)) > Reach(*this, direction) + Reach(other, direction))
            return false;
    return true;
}

}  // namespace wk
