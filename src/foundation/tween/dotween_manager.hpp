// The game's vocabulary of tweens, and its named effects.
//
// Arguments go target, [start,] end, then seconds (Time) or units a second (Velocity). A start value is set at once.
// All run in real time; add .SetRealTime(false) to follow the time scale.
#pragma once

#include <string_view>

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/camera.hpp"
#include "engine/tween/motions.hpp"

namespace wk {

class DOTweenManager : public Component {
public:
    // Fills, fades and colours

    static Tween TweenFillImageTime(Image& image, float to, float duration);
    static Tween TweenFillImageTime(Image& image, float start, float to, float duration);
    static Tween TweenFillImageVelocity(Image& image, float to, float velocity);
    static Tween TweenFillImageVelocity(Image& image, float start, float to, float velocity);
    // For images, texts, sprites and rigs alike.
    static Tween TweenChangeAlpha(Drawable& target, float to, float duration);
    static Tween TweenChangeAlpha(Drawable& target, float start, float to, float duration);
    static Tween TweenColor(Drawable& target, Color to, float duration);
    static Tween TweenColor(Drawable& target, Color start, Color to, float duration);

    // Typed text. After killing one of these, set the text's visibleCharacters back to Text::kAllCharacters.

    static Tween TweenRunTextTime(Text& text, std::string_view st, float duration);
    static Tween TweenRunTextVelocity(Text& text, std::string_view st, float secondPerLetter);

    // Sizes

    static Tween TweenScale(Node& trans, Vec2 to, float duration);
    static Tween TweenScale(Node& trans, Vec2 start, Vec2 to, float duration);
    static Tween TweenScale(Node& trans, float to, float duration);
    static Tween TweenScale(Node& trans, float start, float to, float duration);
    static Tween TweenScaleY(Node& trans, float to, float duration);
    static Tween TweenScaleY(Node& trans, float start, float to, float duration);
    static Tween TweenScaleVelocity(Node& trans, float to, float velocity);
    static Tween TweenScaleVelocity(Node& trans, float start, float to, float velocity);
    static Tween TweenSizeDelta(Node& trans, Vec2 to, float duration);
    static Tween TweenSizeDelta(Node& trans, Vec2 start, Vec2 to, float duration);
    static Tween TweenSizeDeltaY(Node& trans, float to, float duration);
    static Tween TweenOrthoCameraSize(Camera& cam, float to, float duration);
    static Tween TweenOrthoCameraSizeVelocity(Camera& cam, float to, float velocity);

    // Moves and turns

    using Space = tween::Space;
    static Tween TweenMoveTime(Node& trans, Vec2 to, float duration, Space space = Space::Local);
    static Tween TweenMoveTime(Node& trans, Vec2 start, Vec2 to, float duration, Space space = Space::Local);
    static Tween TweenMoveVelocity(Node& trans, Vec2 to, float velocity, Space space = Space::Local);
    static Tween TweenMoveVelocity(Node& trans, Vec2 start, Vec2 to, float velocity, Space space = Space::Local);
    static Tween TweenMoveVelocityX(Node& trans, float to, float velocity, Space space = Space::Local);
    static Tween TweenMoveVelocityX(Node& trans, float start, float to, float velocity, Space space = Space::Local);
    static Tween TweenMoveAnchorTime(Node& trans, Vec2 to, float duration);
    static Tween TweenMoveAnchorTime(Node& trans, Vec2 start, Vec2 to, float duration);
    static Tween TweenMoveAnchorVelocity(Node& trans, Vec2 to, float velocity);
    static Tween TweenMoveAnchorVelocity(Node& trans, Vec2 start, Vec2 to, float velocity);
    static Tween TweenMoveAnchorTimeX(Node& trans, float to, float duration);
    static Tween TweenMoveAnchorTimeX(Node& trans, float start, float to, float duration);
    static Tween TweenMoveAnchorTimeY(Node& trans, float to, float duration);
    static Tween TweenMoveAnchorTimeY(Node& trans, float start, float to, float duration);
    static Tween TweenMoveAnchorVelocityX(Node& trans, float to, float velocity);
    static Tween TweenMoveAnchorVelocityX(Node& trans, float start, float to, float velocity);
    static Tween TweenMoveAnchorVelocityY(Node& trans, float to, float velocity);
    static Tween TweenJumpTime(Node& trans, Vec2 to, float jumpPower, int numJump, float duration);
    static Tween TweenJumpTime(Node& trans, Vec2 start, Vec2 to, float jumpPower, int numJump, float duration);
    static Tween TweenJumpVelocity(Node& trans, Vec2 start, Vec2 to, float jumpPower, int numJump, float velocity);
    static Tween TweenRotate(Node& trans, float to, float duration, tween::RotateMode mode);
    static Tween TweenRotate(Node& trans, float start, float to, float duration, tween::RotateMode mode);
    static Tween Shake(Node& trans, float duration, tween::ShakeOptions options = {});

    static void KillTween(const Tween& tweener) { tweener.Kill(); }
    static void KillAllTween() { Tweens::KillAll(); }

    // Named effects. Each is a chain of tweens on its target: Tweens::Kill(target) ends it. A callback is dropped with
    // the target; one that uses something shorter-lived wants WhileAlive.

    static void ScaleShowUp(Node& trans, Action onDone = {});
    static void ScaleBlinkEffect(Node& trans, Action onScale = {});
    static void ScalePowerEffect(Node& trans, Action onScale = {});
    static void Rotate(Node& trans, float timePerSpin, bool isUsingUnscaleTime = true);
    static void EndlessSpin(Node& trans, float speed);  // in game time
    static void BlinkImage(Drawable& imageBlink, bool loop = true, Action onDone = {}, bool isUsingUnscaleTime = true);
    static void SwingObj(Node& trans, float angle = 10, float time = 0.2f, Action onDone = {});
    static void ShowCard(Node& bgCard, Node& card, Action onDone = {});
    static void ScaleOpen(Node& panel, Action onDone = {});
    static void ScaleOff(Node& panel, Action onDone = {});

    // Tasks, for the caller to start: `velocity` world units a second of game time, and canvas units a frame.

    static Task Move(Ref<Node> gameObj, Vec2 to, float velocity, Action onDone = {}, Action onRun = {});
    static Task MoveAnchor(Ref<Node> gameObj, Vec2 start, Vec2 to, float velocity, Action onDone = {});

private:
    void OnCreate() override;
};

}  // namespace wk
