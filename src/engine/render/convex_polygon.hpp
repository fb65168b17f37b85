// A quad on its way through clipping, which may give it more corners.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/batcher.hpp"

namespace wk {

class ConvexPolygon {
public:
    explicit ConvexPolygon(const Quad& quad) : count_(quad.size()) { std::ranges::copy(quad, corners_.begin()); }

    std::span<Vertex> Corners() { return {corners_.data(), count_}; }

    // Keeps the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal) {
        // Most cuts of a clipped quad miss it: it crosses one edge of the clip, not four.
        const auto isKept = [&](const Vertex& corner) { return Dot(corner.position - point, normal) >= 0; };
        if (std::all_of(corners_.begin(), corners_.begin() + static_cast<std::ptrdiff_t>(count_), isKept)) return;
        const std::array before = corners_;
        const std::size_t count = std::exchange(count_, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const Vertex& from = before[i];
            const Vertex& to = before[(i + 1) % count];
            const float fromDepth = Dot(from.position - point, normal);
            const float toDepth = Dot(to.position - point, normal);
            if (fromDepth >= 0) Push(from);
            if (fromDepth * toDepth >= 0) continue;
            const float t = fromDepth / (fromDepth - toDepth);
            Push({Lerp(from.position, to.position, t), from.rgba, Lerp(from.uv, to.uv, t)});
        }
    }

private:
    // Each cut adds at most one corner: two for a wedge and four for the clip.
    static constexpr std::size_t kMaxCorners = 4 + 2 + 4;

    void Push(const Vertex& vertex) {
        if (count_ < kMaxCorners) corners_[count_++] = vertex;
    }

    std::array<Vertex, kMaxCorners> corners_{};
    std::size_t count_;
};

}  // namespace wk
