// Makes a world object with a hit area tappable. A touch that pans the camera across it is not a tap.
#pragma once

#include "engine/input/input_handler.hpp"

namespace wk {

class Click2dItem : public InputHandler {
public:
    Event<> OnClick;
    bool interactable = true;

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
    bool AnswersPress() const override { return interactable; }
    void OnPointer(PointerEvent event, const Pointer&) override {
        if (event == PointerEvent::Click && interactable) OnClick();
    }
};

}  // namespace wk
