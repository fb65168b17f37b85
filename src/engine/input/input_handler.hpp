// The base of components that react to fingers, the wheel or the keyboard.
#pragma once

#include <string_view>

#include "engine/input/pointer.hpp"

namespace wk {

// Each gesture bubbles on its own from the topmost hit to the nearest node that takes it, and goes to every handler
// there. A press is down, up and click; hovering is enter and exit.
enum class Gesture { Press, Hover, Drag, Wheel };

class InputHandler : public Component {
public:
    virtual bool Takes(Gesture gesture) const = 0;
    // False for one that takes presses only to swallow them.
    virtual bool AnswersPress() const { return Takes(Gesture::Press); }
    // Takes a press even from the handlers below it.
    virtual bool InterceptsPress() const { return false; }
    // Of nested drag handlers, the nearest that favours the drag's direction wins; failing that, the nearest.
    virtual bool FavoursDrag(Vec2 /*direction*/) const { return true; }
    // Whether the camera may pan along with a drag that this takes in the world.
    virtual bool SharesDrag() const { return false; }

    virtual void OnPointer(PointerEvent event, const Pointer& pointer) = 0;
    // The finger that pressed it has begun to drag, whoever takes that. Its up is still to come.
    virtual void OnPressSlipped(const Pointer&) {}
    virtual void OnWheel(float /*notches*/) {}

    // Only while it has the text focus.
    virtual void OnText(std::string_view /*utf8*/) {}
    virtual void OnKey(Key /*key*/) {}
    virtual void OnTextFocusLost() {}
};

}  // namespace wk
