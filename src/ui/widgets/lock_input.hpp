// Keeps touches that begin on its node from moving the camera. Screen canvases do so anyway; this is for the world.
#pragma once

#include "engine/input/input_handler.hpp"

namespace wk {

class LockInput : public InputHandler {
public:
    explicit LockInput(bool lockAwake = true) : isLocked(lockAwake) {}

    void Lock() { isLocked = true; }

    // A drag that is taken and not shared never reaches the camera.
    bool Takes(Gesture gesture) const override { return isLocked && gesture == Gesture::Drag; }
    void OnPointer(PointerEvent, const Pointer&) override {}

private:
    bool isLocked;
};

}  // namespace wk
