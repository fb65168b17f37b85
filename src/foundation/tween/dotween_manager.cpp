/*
 * Starts tweens on a target's own fields and hands each one back to the caller. Where a tween has
 * two forms, the short one runs from the present value, and the one with a start writes that value
 * first and then calls the short one. Velocity forms turn a distance into seconds and pass them to
 * a timed tween. The distance is measured once, at the call, so the duration stays the same if the
 * target is moved afterwards.
 */
#include "foundation/tween/dotween_manager.hpp"

namespace wk {
namespace {

constexpr int kReservedTweens = 550;

// From 0.2 to 0.8 at 0.3 a second takes 2 seconds, and so does the way back, as the sign is
// dropped. The velocity has to be above 0: zero would divide by zero, and a negative one gives
// negative seconds.
float SecondsFor(float from, float to, float velocity) { return std::abs(to - from) / velocity; }

}  // namespace

void DOTweenManager::OnCreate() { Tweens::Reserve(kReservedTweens); }

Tween DOTweenManager::TweenFillImageTime(Image& image, float to, float duration) {
    return tween::Field(image, image.fillAmount, to, duration);
}

Tween DOTweenManager::TweenFillImageTime(Image& image, float start, float to, float duration) {
    image.fillAmount = start;
    return TweenFillImageTime(image, to, duration);
}

Tween DOTweenManager::TweenFillImageVelocity(Image& image, float to, float velocity) {
    return TweenFillImageTime(image, to, SecondsFor(image.fillAmount, to, velocity));
}

Tween DOTweenManager::TweenFillImageVelocity(Image& image, float start, float to, float velocity) {
    // Written before the distance is measured. From 0 to 0.8 at 0.4 a second takes 2 seconds;
    // measured from an old fill of 1 it would be 0.5.
    image.fillAmount = start;
    return TweenFillImageVelocity(image, to, velocity);
}

Tween DOTweenManager::TweenChangeAlpha(Drawable& target, float to, float duration) {
    return tween::Field(target, target.color.a, to, duration);
}

Tween DOTweenManager::TweenChangeAlpha(Drawable& target, float start, float to, float duration) {
    target.color.a = start;
    return TweenChangeAlpha(target, to, duration);
}

// The whole colour is tweened, so `to` has to carry the wanted alpha as well.
Tween DOTweenManager::TweenColor(Drawable& target, Color to, float duration) {
    return tween::Field(target, target.color, to, duration);
}

Tween DOTweenManager::TweenColor(Drawable& target, Color start, Color to, float duration) {
    target.color = start;
    return TweenColor(target, to, duration);
}

// Sets the whole string at once and uncovers it by raising visibleCharacters, so CharacterCount is
// that of the full text from the start.
Tween DOTweenManager::TweenRunTextTime(Text& text, std::string_view st, float duration) {
    text.SetText(st);
    text.visibleCharacters = 0;
    const auto type = [&text](float t) {
        // Of 20 characters, 10 show at t = 0.5. At the end the limit is lifted instead of set to
        // 20, so a longer text set later is not cut short.
        text.visibleCharacters = t < 1 ? ToInt(t * ToFloat(text.CharacterCount())) : Text::kAllCharacters;
    };
    // Linear, so that the letters appear at an even pace.
    return Tweens::Run(text, duration, type).SetEase(Ease::Linear);
}

Tween DOTweenManager::TweenRunTextVelocity(Text& text, std::string_view st, float secondPerLetter) {
    // Needed before CharacterCount, which would otherwise count the old text. 40 characters at
    // 0.05 seconds each take 2 seconds; unlike a velocity, a larger secondPerLetter is slower.
    text.SetText(st);
    return TweenRunTextTime(text, st, ToFloat(text.CharacterCount()) * secondPerLetter);
}

Tween DOTweenManager::TweenScale(Node& trans, Vec2 to, float duration) { return tween::Scale(trans, to, duration); }

Tween DOTweenManager::TweenScale(Node& trans, Vec2 start, Vec2 to, float duration) {
    trans.scale = start;
    return TweenScale(trans, to, duration);
}

Tween DOTweenManager::TweenScale(Node& trans, float to, float duration) { return tween::Scale(trans, to, duration); }

Tween DOTweenManager::TweenScale(Node& trans, float start, float to, float duration) {
    trans.SetScale(start);
    return TweenScale(trans, to, duration);
}

Tween DOTweenManager::TweenScaleY(Node& trans, float to, float duration) {
    // The end needs both axes, so x is given the value it has at the call.
    return tween::Scale(trans, {trans.scale.x, to}, duration);
}

Tween DOTweenManager::TweenScaleY(Node& trans, float start, float to, float duration) {
    trans.scale.y = start;
    return TweenScaleY(trans, to, duration);
}

Tween DOTweenManager::TweenScaleVelocity(Node& trans, float to, float velocity) {
    // Only x is measured: from 1 to 2 at a velocity of 2 takes half a second, and y gets the same
    // time however far it has to go.
    return tween::Scale(trans, to, SecondsFor(trans.scale.x, to, velocity));
}

Tween DOTweenManager::TweenScaleVelocity(Node& trans, float start, float to, float velocity) {
    trans.SetScale(start);
    return TweenScaleVelocity(trans, to, velocity);
}

Tween DOTweenManager::TweenSizeDelta(Node& trans, Vec2 to, float duration) {
    return tween::Resize(trans, to, duration);
}

Tween DOTweenManager::TweenSizeDelta(Node& trans, Vec2 start, Vec2 to, float duration) {
    trans.placement.sizeDelta = start;
    return TweenSizeDelta(trans, to, duration);
}

Tween DOTweenManager::TweenSizeDeltaY(Node& trans, float to, float duration) {
    return tween::Resize(trans, {trans.placement.sizeDelta.x, to}, duration);
}

Tween DOTweenManager::TweenOrthoCameraSize(Camera& cam, float to, float duration) {
    return tween::Field(cam, cam.size, to, duration);
}

Tween DOTweenManager::TweenOrthoCameraSizeVelocity(Camera& cam, float to, float velocity) {
    return TweenOrthoCameraSize(cam, to, SecondsFor(cam.size, to, velocity));
}

Tween DOTweenManager::TweenMoveTime(Node& trans, Vec2 to, float duration, Space space) {
    return tween::Move(trans, space, to, duration);
}

Tween DOTweenManager::TweenMoveTime(Node& trans, Vec2 start, Vec2 to, float duration, Space space) {
    tween::SetPosition(trans, space, start);
    return TweenMoveTime(trans, to, duration, space);
}

Tween DOTweenManager::TweenMoveVelocity(Node& trans, Vec2 to, float velocity, Space space) {
    // Measured in the space of the move, as positions from two spaces give no usable distance.
    // From (0, 0) to (3, 4) is 5 units, half a second at 10 a second.
    return tween::Move(trans, space, to, Distance(tween::PositionOf(trans, space), to) / velocity);
}

Tween DOTweenManager::TweenMoveVelocity(Node& trans, Vec2 start, Vec2 to, float velocity, Space space) {
    tween::SetPosition(trans, space, start);
    return TweenMoveVelocity(trans, to, velocity, space);
}

Tween DOTweenManager::TweenMoveVelocityX(Node& trans, float to, float velocity, Space space) {
    return tween::Move(trans, space, tween::Axis::X, to, SecondsFor(tween::PositionOf(trans, space).x, to, velocity));
}

Tween DOTweenManager::TweenMoveVelocityX(Node& trans, float start, float to, float velocity, Space space) {
    // SetPosition takes both axes, so the present y, read in the same space, is passed back in.
    tween::SetPosition(trans, space, {start, tween::PositionOf(trans, space).y});
    return TweenMoveVelocityX(trans, to, velocity, space);
}

Tween DOTweenManager::TweenMoveAnchorTime(Node& trans, Vec2 to, float duration) {
    return tween::Move(trans, Space::Anchored, to, duration);
}

Tween DOTweenManager::TweenMoveAnchorTime(Node& trans, Vec2 start, Vec2 to, float duration) {
    trans.placement.position = start;
    return TweenMoveAnchorTime(trans, to, duration);
}

Tween DOTweenManager::TweenMoveAnchorVelocity(Node& trans, Vec2 to, float velocity) {
    return TweenMoveVelocity(trans, to, velocity, Space::Anchored);
}

Tween DOTweenManager::TweenMoveAnchorVelocity(Node& trans, Vec2 start, Vec2 to, float velocity) {
    trans.placement.position = start;
    return TweenMoveAnchorVelocity(trans, to, velocity);
}

Tween DOTweenManager::TweenMoveAnchorTimeX(Node& trans, float to, float duration) {
    return tween::Move(trans, Space::Anchored, tween::Axis::X, to, duration);
}

Tween DOTweenManager::TweenMoveAnchorTimeX(Node& trans, float start, float to, float duration) {
    trans.placement.position.x = start;
    return TweenMoveAnchorTimeX(trans, to, duration);
}

Tween DOTweenManager::TweenMoveAnchorTimeY(Node& trans, float to, float duration) {
    return tween::Move(trans, Space::Anchored, tween::Axis::Y, to, duration);
}

Tween DOTweenManager::TweenMoveAnchorTimeY(Node& trans, float start, float to, float duration) {
    trans.placement.position.y = start;
    return TweenMoveAnchorTimeY(trans, to, duration);
}

Tween DOTweenManager::TweenMoveAnchorVelocityX(Node& trans, float to, float velocity) {
    return TweenMoveVelocityX(trans, to, velocity, Space::Anchored);
}

Tween DOTweenManager::TweenMoveAnchorVelocityX(Node& trans, float start, float to, float velocity) {
    trans.placement.position.x = start;
    return TweenMoveAnchorVelocityX(trans, to, velocity);
}

Tween DOTweenManager::TweenMoveAnchorVelocityY(Node& trans, float to, float velocity) {
    // Measures from placement.position, the field that the anchored forms with a start write.
    return TweenMoveAnchorTimeY(trans, to, SecondsFor(trans.placement.position.y, to, velocity));
}

Tween DOTweenManager::TweenJumpTime(Node& trans, Vec2 to, float jumpPower, int numJump, float duration) {
    return tween::Jump(trans, to, jumpPower, numJump, duration);
}

Tween DOTweenManager::TweenJumpTime(Node& trans, Vec2 start, Vec2 to, float jumpPower, int numJump, float duration) {
    // The start is a world position, unlike in the TweenMove functions, whose space is local by
    // default.
    trans.SetWorldPosition(start);
    return TweenJumpTime(trans, to, jumpPower, numJump, duration);
}

Tween DOTweenManager::TweenJumpVelocity(Node& trans, Vec2 start, Vec2 to, float jumpPower, int numJump,
                                        float velocity) {
    // The straight line sets the time, so neither jumpPower nor numJump changes it: (0, 0) to (6,
    // 8) at 5 a second takes 2 seconds with one jump or four.
    return TweenJumpTime(trans, start, to, jumpPower, numJump, Distance(start, to) / velocity);
}

Tween DOTweenManager::TweenRotate(Node& trans, float to, float duration, tween::RotateMode mode) {
    return tween::Rotate(trans, to, duration, mode);
}

Tween DOTweenManager::TweenRotate(Node& trans, float start, float to, float duration, tween::RotateMode mode) {
    // The start is taken as it stands; `mode` is used only for the turn that follows.
    trans.rotation = start;
    return TweenRotate(trans, to, duration, mode);
}

Tween DOTweenManager::Shake(Node& trans, float duration, tween::ShakeOptions options) {
    return tween::Shake(trans, duration, options);
}

}  // namespace wk
