// Points, rectangles and affine transforms of the plane. Y points up; angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.hpp"

namespace wk {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const { return std::sqrt(x * x + y * y); }
    // A vector of no length stays zero; dividing by its length would give NaN.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 0 ? *this / length : Vec2{};
    }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

// Lands exactly on `to` once it is within reach.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    // From (0, 0) to (10, 0) with a step of 4, the factor is 0.4 and the result (4, 0). The test
    // for zero distance keeps a negative step from dividing by zero.
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    // A rectangle without width or height is empty, and so is one whose corners have crossed.
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The point at a fraction of the rectangle: (0, 0) is the bottom left, (1, 1) the top right.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // All four edges belong to the rectangle, so a point on an edge shared by two lies in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Rectangles that only touch do not overlap, because what they share has no width or no
    // height.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    // Rectangles that lie apart give crossed corners: x from 0 to 2 and from 5 to 8 gives 5 to 2.
    // Test the result with IsEmpty before using its size.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales first, then turns, then moves. At 90 degrees with scale (2, 1), xAxis is about (0, 2)
    // and yAxis about (-1, 0).
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(Radians(degrees));
        const float cos = std::cos(Radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    // Leaves the origin out, as suits offsets and velocities; points need operator*.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    // The inner transform acts first: (a * b) * p equals a * (b * p) but for rounding, so a parent
    // stands left of its child.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    // The factor by which areas grow, negative when the transform mirrors.
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // A transform scaled to nothing has no inverse; it then maps every point to the origin.
    constexpr Affine Inverse() const {
        const float determinant = Determinant();
        // The zeros are spelled out because a default Affine is the identity.
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Chosen so that the old origin maps back to zero: for a scale of 2 placed at (10, 0), the
        // inverse has its origin at (-5, 0).
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        // The extents of both axes add up whatever their signs, so a unit square turned by 45
        // degrees gets sides of about 1.41.
        const Vec2 size = rect.Size();
        return Rect::Around(*this * rect.Centre(), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                    std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
    }
};

}  // namespace wk
