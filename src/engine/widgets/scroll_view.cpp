/*
 * Turns drags, wheel notches and requested positions into one offset, from which MoveTo places the
 * content. While a finger drags, the offset follows its pull, damped beyond the ends. Otherwise
 * the late update lets Coast carry it on, towards a goal if there is one and by its velocity if
 * not. Content and viewport may change size at any time, so limits are computed afresh and the
 * content is placed again every frame.
 */
#include "engine/widgets/scroll_view.hpp"

#include <cmath>

#include "engine/render/picking.hpp"
#include "engine/widgets/layout.hpp"

namespace wk {
namespace {

// Rates are per second, lengths in the viewport's units.
constexpr float kFriction = 2.5f;
constexpr float kOverrunFriction = 30;
constexpr float kReturnRate = 14;
constexpr float kMaxSpeed = 9000;
constexpr float kCatchSpeed = 400;
constexpr float kRestSpeed = 10;
constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 180;
constexpr float kElasticity = 0.55f;

// Gives ever less, and never a whole view.
float Resist(float pull, float view) {
    // With a view of 400, a pull of 100 gives 55 / 1.1375, about 48. The sign of the pull is kept.
    return view > 0 ? pull * kElasticity / (1 + std::abs(pull) * kElasticity / view) : 0;
}

// The pull that `Resist` turns into this overrun.
float PullFor(float overrun, float view) {
    // No pull leads to an overrun of a whole view or more, so such a one is passed through instead
    // of dividing by zero or less.
    return std::abs(overrun) < view ? overrun / kElasticity / (1 - std::abs(overrun) / view) : overrun;
}

float Approach(float from, float to, float seconds) {
    const float next = Lerp(to, from, std::exp(-kReturnRate * seconds));
    return std::abs(next - to) < kRestDistance ? to : next;
}

}  // namespace

float ScrollView::MaxOffset() const {
    return content ? std::max(std::abs(Along(content->Size() * content->scale)) - ViewLength(), 0.0f) : 0;
}

float ScrollView::Normalized() const { return MaxOffset() > 0 ? Clamp01(offset_ / MaxOffset()) : 0; }

void ScrollView::SetOffset(float offset) {
    ApplyLayouts();
    StopMovement();
    // A drag in progress adds to this value, so it carries on from the new offset instead of
    // jumping back.
    pulledTo_ = Confined(offset);
    MoveTo(pulledTo_);
}

void ScrollView::SetNormalized(float position) {
    // Needed although SetOffset does it again: MaxOffset is read before that call.
    ApplyLayouts();
    SetOffset(position * MaxOffset());
}

void ScrollView::ScrollTo(const Node& child, bool isAnimated) {
    if (!content || !child.IsWithin(*content)) return;
    ApplyLayouts();
    // Not through the world: a dialog that is popping open has no scale yet.
    Vec2 centre = child.LocalRect().Centre();
    // Climbs from parent to parent until the centre is in the content's own coordinates. The check
    // above guarantees that the climb meets the content.
    for (const Node* step = &child; step != content.Get(); step = step->Parent())
        centre = step->LocalToParent(step->Parent()->LocalRect()) * centre;
    // A child centred 700 below the top, in a view of 400, asks for 500. The ends are applied
    // later, by SetOffset or by Coast.
    const float offset = Along((content->LocalRect().At({0, 1}) - centre) * content->scale) - ViewLength() / 2;
    if (!isAnimated) return SetOffset(offset);
    velocity_ = 0;
    goal_ = offset;
}

void ScrollView::StopMovement() {
    velocity_ = 0;
    goal_.reset();
}

bool ScrollView::InterceptsPress() const { return std::abs(velocity_) > kCatchSpeed; }

bool ScrollView::Takes(Gesture gesture) const {
    if (gesture == Gesture::Press) return InterceptsPress();
    return content && gesture != Gesture::Hover;
}

bool ScrollView::FavoursDrag(Vec2 direction) const {
    return (std::abs(direction.y) >= std::abs(direction.x)) == (axis_ == Axis::Vertical);
}

void ScrollView::OnPointer(PointerEvent event, const Pointer& pointer) {
    if (event == PointerEvent::Down) StopMovement();
    if (event == PointerEvent::BeginDrag) {
        StopMovement();
        finger_ = pointer.id;
        // Catching the content beyond an end starts from the pull that would have brought it
        // there; starting from the overrun itself would make it jump at the first movement.
        pulledTo_ = Confined(offset_) + PullFor(offset_ - Confined(offset_), ViewLength());
    }
    // Other fingers may stop the movement, but only the one that began the drag moves the content.
    if (finger_ != pointer.id) return;
    if (event == PointerEvent::Drag) {
        pulledTo_ += FromScreen(pointer.delta);
        MoveTo(Confined(pulledTo_) + Resist(pulledTo_ - Confined(pulledTo_), ViewLength()));
    } else if (event == PointerEvent::EndDrag) {
        finger_.reset();
        // Let go beyond an end, the content gets no fling and simply returns.
        if (offset_ == Confined(offset_)) velocity_ = std::clamp(FromScreen(pointer.velocity), -kMaxSpeed, kMaxSpeed);
    }
}

void ScrollView::OnWheel(float notches) {
    velocity_ = 0;
    // Counts from the goal still being approached, so quick notches add up: from 100, two notches
    // of -1 lead to 280 and then 460, if the content is long enough.
    goal_ = Confined(goal_.value_or(offset_) - notches * kWheelStep);
}

void ScrollView::OnBuild() { node().Add<HitArea>(); }

void ScrollView::OnLateUpdate() {
    if (!content) return;
    // The content's own late update may come after this one, and a frame's delay would show as a jump.
    ApplyLayouts();
    // Under a resting finger the offset stays, but the content is placed again in case its size
    // has changed.
    if (finger_)
        MoveTo(offset_);
    else
        Coast(Time::RealDelta());
}

void ScrollView::OnDisable() {
    finger_.reset();
    StopMovement();
    offset_ = Confined(offset_);
}

// The offset grows as the content moves up, or to the left.
float ScrollView::Along(Vec2 direction) const { return axis_ == Axis::Vertical ? direction.y : -direction.x; }

float ScrollView::FromScreen(Vec2 direction) const {
    // Goes through the world into the viewport's own space, so the content keeps up with the
    // finger even where the viewport is scaled.
    return Along((content->Parent()->LocalToWorld().Inverse() * Screen::CanvasRootToWorld()).Direction(direction));
}

float ScrollView::ViewLength() const { return std::abs(Along(content->Parent()->Size())); }

float ScrollView::Confined(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }

void ScrollView::ApplyLayouts() const {
    if (Layout* layout = content ? content->Get<Layout>() : nullptr; layout && layout->IsEnabled()) layout->Apply();
}

void ScrollView::Coast(float seconds) {
    if (goal_) {
        const float goal = Confined(*goal_);
        const float next = Approach(offset_, goal, seconds);
        if (next == goal) goal_.reset();
        return MoveTo(next);
    }
    const float next = offset_ + velocity_ * seconds;
    const float inside = Confined(next);
    // Beyond an end the speed dies within a fraction of a second, while the pull back below goes
    // on.
    velocity_ *= std::exp(-(next == inside ? kFriction : kOverrunFriction) * seconds);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    MoveTo(Approach(next, inside, seconds));
}

void ScrollView::MoveTo(float offset) {
    const bool hasMoved = std::exchange(offset_, offset) != offset;
    if (!content) return;
    // Where the content's position must be for its top left corner to meet the viewport's; the
    // offset is counted from there.
    const Vec2 flush = content->Parent()->LocalRect().At({0, 1}) - content->LocalRect().At({0, 1}) * content->scale;
    const Vec2 position = content->LocalPosition();
    content->SetLocalPosition(axis_ == Axis::Vertical ? Vec2{position.x, flush.y + offset}
                                                      : Vec2{flush.x - offset, position.y});
    // Comes last, so that a listener finds offset and content already in place, and placing it
    // again at the same offset stays silent.
    if (hasMoved) onScrolled(offset);
}

}  // namespace wk
