/*
 * Keeps a value within its range and shows it through the anchors of fill and handle. Pointer
 * input and SetRange go through SetValue, which reports a change only if the stored value differs
 * afterwards.
 */
#include "engine/widgets/slider.hpp"

#include <cmath>

namespace wk {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // A reversed range shrinks to its minimum, since std::clamp needs ordered bounds.
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueSilently(float value) {
    // Clamps after rounding, so the value stays in range even when a bound is not whole: with a
    // maximum of 2.5, 2.7 rounds to 3 and ends at 2.5. NaN would pass through the clamp.
    value_ = std::isnan(value) ? min_ : std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
    Show();
}

bool Slider::Takes(Gesture gesture) const {
    return gesture == Gesture::Press || (gesture == Gesture::Drag && AnswersPress());
}

void Slider::OnPointer(PointerEvent event, const Pointer& pointer) {
    if ((event != PointerEvent::Down && event != PointerEvent::Drag) || !AnswersPress()) return;
    const Node& track = handle ? *handle->Parent() : node();
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a finger at 50 gives 0.75 of the range.
    if (rect.Size().x > 0) SetValue(Lerp(min_, max_, (pointer.PositionIn(track).x - rect.min.x) / rect.Size().x));
}

void Slider::Show() const {
    if (fill) {
        fill->placement.anchorMin.x = 0;
        fill->placement.anchorMax.x = Normalized();
    }
    if (handle) handle->placement.anchorMin.x = handle->placement.anchorMax.x = Normalized();
}

}  // namespace wk
