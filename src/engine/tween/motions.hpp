// Tweens of a node's place, size and angle.
#pragma once

#include "engine/core/node.hpp"
#include "engine/tween/tween.hpp"

namespace wk::tween {

enum class Space { Anchored, Local, World };
enum class Axis { X, Y };

enum class RotateMode {
    Fast,           // the short way round
    FastBeyond360,  // to the angle as given, however many turns that takes
    LocalAxisAdd,   // by the angle
};

Vec2 PositionOf(const Node& node, Space space);
void SetPosition(Node& node, Space space, Vec2 position);

Tween Move(Node& node, Space space, Vec2 to, float seconds);
// Leaves the other axis to whoever else moves it.
Tween Move(Node& node, Space space, Axis axis, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
inline Tween Scale(Node& node, float to, float seconds) { return Scale(node, {to, to}, seconds); }
Tween Resize(Node& node, Vec2 sizeDelta, float seconds);
Tween Rotate(Node& node, float degrees, float seconds, RotateMode mode = RotateMode::Fast);
// To a world position, in `jumps` arcs of the given height.
Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds);

struct ShakeOptions {
    float strength = 1;
    int vibrato = 10;       // swings a second
    float randomness = 90;  // degrees by which a swing may miss the opposite of the last
    bool snapping = false;
    bool fadeOut = true;
};
// Ends where it began.
Tween Shake(Node& node, float seconds, ShakeOptions options = {});

// Any field of the target itself: Field(camera, camera.size, 12.0f, 0.5f).
template <class T>
Tween Field(const Object& target, T& field, T to, float seconds) {
    return Tweens::To(target, to, seconds, [&field] { return field; }, [&field](T value) { field = value; });
}

}  // namespace wk::tween
