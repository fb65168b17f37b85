/*
 * Answers bounds, nearest point, overlap and segment queries by projecting onto a box's two axes,
 * with circles handled apart. The box code relies on `axis` being of unit length. `Overlaps`
 * builds on `Nearest` whenever a circle is involved, and on `Reach` for two boxes.
 */
#include "engine/physics/shape.hpp"

namespace wk {
namespace {

// Half the length of a box's shadow on a direction.
float Reach(const Shape& box, Vec2 direction) {
    // A box of half size 2 by 1, turned by 45 degrees, reaches about 0.71 * 2 + 0.71 * 1 = 2.12
    // along x.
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
    // Two boxes are apart only if a gap shows along one of their side directions, so these four
    // are enough. Touching counts as overlapping.
    for (const Vec2 direction : {axis, CrossAxis(), other.axis, other.CrossAxis()})
        if (std::abs(Dot(other.centre - centre, direction)) > Reach(*this, direction) + Reach(other, direction))
            return false;
    return true;
}

std::optional<ShapeHit> Shape::Cast(Vec2 from, Vec2 to) const {
    const Vec2 way = to - from;
    if (isCircle) {
        const Vec2 start = from - centre;
        const float beyond = Dot(start, start) - halfSize.x * halfSize.x;
        if (beyond <= 0) return ShapeHit{};
        const float a = Dot(way, way);
        const float b = Dot(start, way);
        const float discriminant = b * b - a * beyond;
        // Past this test the segment has a length and heads towards the circle. From (-3, 0) to
        // (1, 0) against a unit circle at the origin: a = 16, b = -12, beyond = 8, discriminant =
        // 16, so the fraction is (12 - 4) / 16 = 0.5, at (-1, 0).
        if (a == 0 || b >= 0 || discriminant < 0) return std::nullopt;
        const float fraction = (-b - std::sqrt(discriminant)) / a;
        if (fraction > 1) return std::nullopt;
        return ShapeHit{fraction, (start + way * fraction).Normalized()};
    }
    // Slabs across the box's own axes.
    const Vec2 axes[] = {axis, CrossAxis()};
    const float reach[] = {halfSize.x, halfSize.y};
    float enter = 0;
    float leave = 1;
    Vec2 normal;
    for (int i = 0; i < 2; ++i) {
        const float start = Dot(from - centre, axes[i]);
        const float step = Dot(way, axes[i]);
        if (step == 0) {
            if (std::abs(start) > reach[i]) return std::nullopt;
            continue;
        }
        float near = (-reach[i] - start) / step;
        float far = (reach[i] - start) / step;
        const Vec2 face = step > 0 ? -axes[i] : axes[i];
        if (near > far) std::swap(near, far);
        // From a start inside, `near` is never above 0, so `enter` stays 0 and there is no normal.
        if (near > enter) {
            enter = near;
            normal = face;
        }
        leave = std::min(leave, far);
        // Either one slab is left before the other is entered, or the box lies behind the start.
        if (enter > leave) return std::nullopt;
    }
    return ShapeHit{enter, normal};
}

}  // namespace wk
