/*
 * Builds tweens that move, scale, turn and shake a node. Each hands Tweens a function that applies
 * a progress or a value, and captures the node by reference, so the node must outlive those calls.
 * Relative motions keep their starting state inside that function.
 */
#include "engine/tween/motions.hpp"

#include "engine/core/random.hpp"

namespace wk::tween {
namespace {

// Returns a reference into the caller's point, so that it serves for reading and for writing.
float& Along(Vec2& point, Axis axis) { return axis == Axis::X ? point.x : point.y; }

// The corners of a shake as offsets, from rest to rest.
// In pooled memory: a gun shakes at every volley.
using ShakePoints = std::vector<Vec2, detail::BlockAllocator<Vec2>>;

ShakePoints ShakePath(float seconds, const ShakeOptions& options) {
    // With a vibrato of 10 over 0.5 seconds there are 5 swings and 6 points. The first and last
    // stay at zero, and fading gives the four between them 1, 0.8, 0.6 and 0.4 of the strength. At
    // least 2 swings ensure one corner away from rest.
    const int swings = std::max(2, ToInt(ToFloat(options.vibrato) * seconds));
    Rng rng(static_cast<std::uint64_t>(Time::Frame()));
    ShakePoints path(static_cast<std::size_t>(swings) + 1);
    float angle = rng.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        const float reach = options.strength * (options.fadeOut ? 1 - ToFloat(i - 1) / ToFloat(swings) : 1);
        path[i] = Vec2{std::cos(Radians(angle)), std::sin(Radians(angle))} * reach;
        // Roughly the opposite direction, off by up to randomness degrees either way.
        angle += 180 + rng.Range(-options.randomness, options.randomness);
    }
    return path;
}

}  // namespace

Vec2 PositionOf(const Node& node, Space space) {
    if (space == Space::Anchored) return node.placement.position;
    return space == Space::Local ? node.LocalPosition() : node.WorldPosition();
}

void SetPosition(Node& node, Space space, Vec2 position) {
    switch (space) {
        case Space::Anchored: node.placement.position = position; break;
        case Space::Local: node.SetLocalPosition(position); break;
        case Space::World: node.SetWorldPosition(position); break;
    }
}

Tween Move(Node& node, Space space, Vec2 to, float seconds) {
    const auto get = [&node, space] { return PositionOf(node, space); };
    return Tweens::To(node, to, seconds, get, [&node, space](Vec2 value) { SetPosition(node, space, value); });
}

Tween Move(Node& node, Space space, Axis axis, float to, float seconds) {
    const auto get = [&node, space, axis] {
        Vec2 position = PositionOf(node, space);
        return Along(position, axis);
    };
    return Tweens::To(node, to, seconds, get, [&node, space, axis](float value) {
        // Read afresh at each step and changed along one axis only, so a move along the other axis
        // can run at the same time.
        Vec2 position = PositionOf(node, space);
        Along(position, axis) = value;
        SetPosition(node, space, position);
    });
}

Tween Scale(Node& node, Vec2 to, float seconds) { return Field(node, node.scale, to, seconds); }

Tween Resize(Node& node, Vec2 sizeDelta, float seconds) {
    return Field(node, node.placement.sizeDelta, sizeDelta, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds, RotateMode mode) {
    return Tweens::Run(node, seconds, [&node, degrees, mode, from = std::optional<float>()](float t) mutable {
        // Taken at the first step, not when the tween is made, so it starts from wherever the node
        // is by then.
        if (!from) from = mode == RotateMode::FastBeyond360 ? node.rotation : std::fmod(node.rotation, 360.0f);
        float turn = mode == RotateMode::LocalAxisAdd ? degrees : degrees - *from;
        // A half turn keeps its sign, so that 0 to 180 to 360 spins one way.
        if (mode == RotateMode::Fast && std::abs(turn) > 180) turn = std::remainder(turn, 360.0f);
        node.rotation = t == 1 && mode != RotateMode::LocalAxisAdd ? degrees : *from + turn * t;
    });
}

Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    const auto apply = [&node, to, height, jumps, from = std::optional<Vec2>()](float t) mutable {
        if (!from) from = node.WorldPosition();
        // Progress within the current jump: with 2 jumps, t = 0.25 gives 0.5, the top, where 4 *
        // 0.5 * 0.5 is 1. At t = 1 it is 0, so the node lands on its goal.
        const float arc = std::fmod(t * ToFloat(jumps), 1.0f);
        node.SetWorldPosition(Lerp(*from, to, t) + Vec2{0, 4 * height * arc * (1 - arc)});
    };
    return Tweens::Run(node, seconds, apply).SetEase(Ease::Linear);
}

// Adds offsets instead of setting positions, so overlapping shakes and moves leave no drift behind.
Tween Shake(Node& node, float seconds, ShakeOptions options) {
    const auto apply = [&node, options, path = ShakePath(seconds, options), applied = Vec2{}](float t) mutable {
        const int last = static_cast<int>(path.size()) - 1;
        const float along = t * ToFloat(last);
        // The upper bound keeps corner + 1 inside the path at t = 1, where the blend arrives at
        // the final point of rest.
        const int corner = std::clamp(ToInt(along), 0, last - 1);
        Vec2 offset = Lerp(path[corner], path[corner + 1], SmoothStep(along - ToFloat(corner)));
        if (options.snapping) offset = {std::round(offset.x), std::round(offset.y)};
        // Replaces the previous offset with the new one. What is remembered is the rounded offset,
        // so snapping takes away just what it added.
        node.placement.position += offset - std::exchange(applied, offset);
    };
    return Tweens::Run(node, seconds, apply).SetEase(Ease::Linear);
}

}  // namespace wk::tween
