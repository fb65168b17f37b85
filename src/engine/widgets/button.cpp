#include "engine/widgets/button.hpp"

#include <cmath>

namespace wk {
namespace {

// A lightly damped spring: it overshoots once, visibly, on release.
constexpr float kStiffness = 900;
constexpr float kDamping = 22;
constexpr float kSpringStep = 1.0f / 240;
// A tap too quick to be held for a frame still gets a bounce from this kick, per unit of squash.
constexpr float kPressKick = 25;
constexpr float kRestDistance = 0.002f;
constexpr float kRestSpeed = 0.05f;

}  // namespace

void Button::OnPointer(PointerEvent event, const Pointer& pointer) {
    if (event == PointerEvent::Up) LetGo(pointer);
    if (!AnswersPress()) return;
    if (event == PointerEvent::Click) return Click();
    if (event != PointerEvent::Down) return;
    finger_ = pointer.id;
    Restart(squash_, Squash());
}

void Button::OnDisable() {
    finger_.reset();
    node().pulse = 1;
}

void Button::LetGo(const Pointer& pointer) {
    if (finger_ == pointer.id) finger_.reset();
}

Task Button::Squash() {
    float& pulse = node().pulse;
    float speed = (pressedScale - 1) * kPressKick;
    while (IsHeld() || std::abs(pulse - 1) > kRestDistance || std::abs(speed) > kRestSpeed) {
        const float goal = IsHeld() ? pressedScale : 1;
        for (float left = Time::RealDelta(); left > 0; left -= kSpringStep) {
            const float step = std::min(left, kSpringStep);
            speed += ((goal - pulse) * kStiffness - speed * kDamping) * step;
            pulse += speed * step;
        }
        co_await NextFrame();
    }
    pulse = 1;
}

}  // namespace wk
