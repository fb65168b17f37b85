/*
 * Maps pointer events to signals and lets the listeners present decide which gestures are claimed,
 * so adding or removing a listener changes what bubbles past.
 */
#include "engine/input/event_trigger.hpp"

#include "engine/core/fault.hpp"

namespace wk {

EventTrigger::Signal& EventTrigger::On(PointerEvent event) {
    switch (event) {
        case PointerEvent::Down: return onDown;
        case PointerEvent::Up: return onUp;
        case PointerEvent::Click: return onClick;
        case PointerEvent::Enter: return onEnter;
        case PointerEvent::Exit: return onExit;
        case PointerEvent::BeginDrag: return onBeginDrag;
        case PointerEvent::Drag: return onDrag;
        case PointerEvent::EndDrag: return onEndDrag;
    }
    Fatal("no such pointer event");
}

bool EventTrigger::Takes(Gesture gesture) const {
    switch (gesture) {
        // One listener claims the whole press: with only `onClick` listened to, down and up stop
        // here too instead of bubbling on to a parent.
        case Gesture::Press: return onDown.HasListeners() || onUp.HasListeners() || onClick.HasListeners();
        case Gesture::Hover: return onEnter.HasListeners() || onExit.HasListeners();
        case Gesture::Drag: return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
        case Gesture::Wheel: break;
    }
    return false;
}

}  // namespace wk
