// A value in a range, chosen by sliding from left to right.
#pragma once

#include "engine/widgets/widget.hpp"

namespace wk {

class Slider : public Widget {
public:
    // Also when code sets a new value, or a new range moves it.
    Event<float> onValueChanged;
    bool wholeNumbers = false;
    // Optional. The slider sets their horizontal anchors: the fill spans its parent up to the value, and the handle
    // travels the width of its parent, which is then also the track that the finger is measured on.
    Ref<Node> fill;
    Ref<Node> handle;

    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueSilently(float value);
    float Normalized() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

    bool Takes(Gesture gesture) const override;
    void OnPointer(PointerEvent event, const Pointer& pointer) override;

protected:
    void OnStart() override { Show(); }

private:
    void Show() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace wk
