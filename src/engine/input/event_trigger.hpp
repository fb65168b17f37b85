// Pointer events for anything that can be hit: a graphic in a canvas, or a world object with a hit area.
#pragma once

#include "engine/input/input_handler.hpp"

namespace wk {

// Takes only the gestures that it has listeners for; the others bubble past it.
class EventTrigger : public InputHandler {
public:
    using Signal = Event<const Pointer&>;

    Signal onDown;
    Signal onUp;  // however the touch ends: see `Pointer::IsTap`
    Signal onClick;
    Signal onEnter;  // a finger comes down on it or slides onto it
    Signal onExit;
    Signal onBeginDrag;
    Signal onDrag;
    Signal onEndDrag;

    Signal& On(PointerEvent event);

    bool Takes(Gesture gesture) const override;
    bool SharesDrag() const override { return true; }
    void OnPointer(PointerEvent event, const Pointer& pointer) override { On(event)(pointer); }
};

}  // namespace wk
