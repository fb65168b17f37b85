// What buttons, sliders and text fields share: a rectangle that can be hit without a picture, and a disabled state.
#pragma once

#include "engine/input/input_handler.hpp"

namespace wk {

class HitArea;
class Tint;

class Widget : public InputHandler {
public:
    // Multiplies every graphic of the subtree while the widget is not interactable. White turns that off.
    void SetDisabledTint(Color tint);
    // Widens the touch area on every side.
    void SetTouchMargin(float margin);

    // A widget that is not interactable still swallows presses.
    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool isInteractable);

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
    // Interactable, and in no canvas group that is not.
    bool AnswersPress() const override;

protected:
    void OnBuild() override;

private:
    void ShowTint();

    Ref<HitArea> hitArea_;
    Ref<Tint> tint_;
    Color disabledTint_{0.62f, 0.62f, 0.66f, 1};
    bool isInteractable_ = true;
};

}  // namespace wk
