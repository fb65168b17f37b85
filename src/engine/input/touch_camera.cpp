/*
 * Turns the frame's world gesture into camera movement. Drags and flings add to `lag_`, the
 * distance still to go, and each update covers a share of it; zooming moves the camera at once.
 * Every move goes through MoveTo, which keeps the view inside the bounds.
 */
#include "engine/input/touch_camera.hpp"

#include <cmath>

#include "engine/input/input.hpp"

namespace wk {
namespace {

constexpr float kGlideFriction = 5;  // per second
constexpr float kMaxFling = 6000;    // canvas units a second
constexpr float kRestSpeed = 0.05f;  // world units a second
constexpr float kRestDistance = 0.001f;

float Confine(float centre, float halfView, float min, float max) {
    // With limits 0 and 10 and a half view of 3, a centre of 9 becomes 7; with a half view of 6
    // nothing fits, so it becomes 5.
    return max - min <= 2 * halfView ? (min + max) / 2 : std::clamp(centre, min + halfView, max - halfView);
}

}  // namespace

void TouchCamera::ApplyBounds() {
    Halt();
    MoveTo(node().WorldPosition());
}

void TouchCamera::OnUpdate() {
    if (isIgnoringInput_) return Halt();
    if (std::exchange(lastCanvasSize_, Screen::CanvasSize()) != Screen::CanvasSize()) ApplyBounds();
    if (node().WorldPosition() != lastPosition_) Halt();  // code that moves the camera wins over a glide

    const WorldGesture& gesture = Input::OnWorld();
    if (gesture.zoom != 1) Zoom(gesture.zoom, gesture.zoomCentre);
    if (followFactor > 0)
        Pan(gesture);
    else
        Halt();
    lastPosition_ = node().WorldPosition();
}

// The world point under the fingers stays under them.
void TouchCamera::Zoom(float factor, Vec2 screenCentre) {
    const Vec2 before = Screen::ToWorld(screenCentre);
    // `std::clamp` needs ordered limits, hence the inner max. With the default limits, a factor of
    // 2 at size 14 gives 7, which is held at 10.
    camera_->size = std::clamp(camera_->size / factor, zoomMin, std::max(zoomMin, zoomMax));
    const Vec2 slip = followFactor > 0 ? before - Screen::ToWorld(screenCentre) : Vec2{};
    MoveTo(node().WorldPosition() + slip);
}

void TouchCamera::Pan(const WorldGesture& gesture) {
    const float seconds = Time::RealDelta();
    const Affine toWorld = Screen::CanvasRootToWorld();
    // Negative because the camera travels against the finger. A fling that is too fast keeps its
    // direction and loses only speed.
    if (gesture.fling != Vec2{}) glide_ = -toWorld.Direction(MoveTowards({}, gesture.fling, kMaxFling));
    if (gesture.isHeld || glide_.Length() < kRestSpeed) glide_ = {};
    lag_ += glide_ * seconds - toWorld.Direction(gesture.pan);
    glide_ = glide_ * std::exp(-kGlideFriction * seconds);
    if (lag_ == Vec2{}) return;

    // What is pulled past the bounds is forgotten, so the view turns back as soon as the finger does.
    const Vec2 position = node().WorldPosition();
    // If the view can go only 2 units further, a lag of 5 becomes 2.
    lag_ = Confined(position + lag_) - position;
    // At a follow factor of 15 and 60 frames a second, a quarter of the lag is covered each frame.
    // The last bit is taken whole, or the lag would shrink without reaching zero.
    const Vec2 step = lag_.Length() < kRestDistance ? lag_ : lag_ * Clamp01(followFactor * seconds);
    lag_ -= step;
    MoveTo(position + step);
}

// The camera's size is half the view's height: a canvas of 2000 by 1000 at size 10 gives 20 by 10.
Vec2 TouchCamera::HalfView() const { return Screen::CanvasSize() * (camera_->size / Screen::CanvasSize().y); }

Vec2 TouchCamera::Confined(Vec2 position) const {
    if (!bounds) return position;
    const Vec2 half = HalfView();
    return {Confine(position.x, half.x, bounds->min.x, bounds->max.x),
            Confine(position.y, half.y, bounds->min.y, bounds->max.y)};
}

void TouchCamera::MoveTo(Vec2 position) { node().SetWorldPosition(Confined(position)); }

}  // namespace wk
