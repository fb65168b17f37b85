// A finger on the screen: the raw touch that a device reports, and the record that handlers are given.
#pragma once

#include "engine/core/camera.hpp"
#include "engine/core/node.hpp"

namespace wk {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // canvas units from the bottom left
};

enum class Key { Back, R, Backspace, Enter, Left, Right };

enum class PointerEvent { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

// Points are screen points.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;     // since the last event
    Vec2 velocity;  // per real second, smoothed
    Ref<Node> hit;  // the topmost node where it came down, if any
    bool hasDragged = false;
    bool isCancelled = false;  // taken away by the system, or covered by the interface while it was held

    bool IsTap() const { return !hasDragged && !isCancelled; }
    Vec2 WorldPosition() const { return Screen::ToWorld(position); }
    Vec2 PositionIn(const Node& node) const { return node.LocalToWorld().Inverse() * WorldPosition(); }
};

// What the fingers and the wheel did this frame outside the screen interface.
struct WorldGesture {
    bool isHeld = false;
    Vec2 pan;
    Vec2 fling;      // the velocity of the last finger, in the frame it lets go
    float zoom = 1;  // above 1 magnifies
    Vec2 zoomCentre;
};

}  // namespace wk
