#include "pilot/aim.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/camera.hpp"
#include "pilot/hands.hpp"

namespace wk::pilot {
namespace {

constexpr int kFramesPerSecond = 60;
// The first move on an axis whose answer is not yet known: past the distance at which a press turns into a drag.
constexpr float kProbe = 32;
// A smaller move than this says too little about the answer: the thing's own walk would drown it.
constexpr float kLeastMeasuredMove = 8;
// An answer weaker than this means the finger holds nothing there, for instance a view at its bounds.
constexpr float kWeakestGain = 0.05f;

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

std::optional<Vec2> Aimer::Stop(Outcome outcome) {
    outcome_ = outcome;
    return std::nullopt;
}

void Aimer::Learn(Vec2 seen) {
    if (!lastFinger_) return;
    Vec2 moved = finger_ - *lastFinger_;
    Vec2 went = seen - lastSeen_;
    for (int axis = 0; axis < 2; ++axis) {
        const float by = Axis(moved, axis);
        if (std::abs(by) < kLeastMeasuredMove) continue;
        const float gain = Axis(went, axis) / by;
        if (std::abs(gain) >= kWeakestGain) gain_[axis] = gain;
    }
}

std::optional<Vec2> Aimer::Next() {
    if (++frame_ <= kSettleFrames) return finger_;
    if (frame_ > kSettleFrames + ToInt(kPatienceSeconds * kFramesPerSecond)) return Stop(Outcome::TimedOut);
    const auto sighting = look_();
    if (!sighting) return Stop(Outcome::Lost);
    const auto [seen, goal] = *sighting;
    Learn(seen);
    Vec2 error = goal - seen;
    // It keeps following while it rests, since the thing may walk on.
    heldFrames_ = Distance(goal, seen) <= kTolerance ? heldFrames_ + 1 : 0;
    if (heldFrames_ > Hands::kRestFrames) return Stop(Outcome::Held);

    lastFinger_ = finger_;
    lastSeen_ = seen;
    Vec2 step;
    for (int axis = 0; axis < 2; ++axis) {
        const float wrong = Axis(error, axis);
        Axis(step, axis) = gain_[axis] ? wrong / *gain_[axis] : std::copysign(kProbe, wrong);
    }
    const Vec2 screen = Screen::CanvasSize();
    finger_ = {std::clamp(finger_.x + step.x, 0.0f, screen.x), std::clamp(finger_.y + step.y, 0.0f, screen.y)};
    return finger_;
}

}  // namespace wk::pilot
