// Something to tap. It squashes under the finger and springs back, leaving the node's own scale to tweens.
#pragma once

#include <optional>

#include "engine/widgets/widget.hpp"

namespace wk {

class Button : public Widget {
public:
    Event<> onClick;
    // Its size while held; 1 for backdrops and the like, which should keep still.
    float pressedScale = 0.92f;

    // Does what a tap does, even while hidden or not interactable.
    virtual void Click() { onClick(); }
    bool IsHeld() const { return finger_.has_value(); }

    void OnPointer(PointerEvent event, const Pointer& pointer) override;
    void OnPressSlipped(const Pointer& pointer) override { LetGo(pointer); }

protected:
    void OnDisable() override;

private:
    void LetGo(const Pointer& pointer);
    Task Squash();

    std::optional<int> finger_;
    TaskHandle squash_;
};

}  // namespace wk
