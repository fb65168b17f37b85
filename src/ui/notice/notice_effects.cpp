/*
 * Gives each attention effect its placement, its animation and its way of stopping. An effect is
 * first hung on its element, then stretched or placed, then started. Because effects are reused,
 * the starting methods set the state they depend on, and tweens without an end of their own are
 * killed in OnPark or OnDisable. Frame loops and fingers start from OnEnable, so they resume when
 * a hidden element is shown again.
 */
#include "ui/notice/notice_effects.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

constexpr Vec2 kPointerFar{-130, -130};
constexpr Vec2 kPointerNear{-70, -70};

}  // namespace

// Anchored to all four corners, so the effect follows the element's size: with a `grow` of 20 by
// 10, a 200 by 80 button gets a 220 by 90 effect.
void NoticeEffect::Stretch(Vec2 grow) const { node().placement = {{0, 0}, {1, 1}, {}, grow}; }

void NoticeEffect::Place(NoticeSpot spot) const {
    node().placement = at::Anchor(spot.anchor, spot.position.x, spot.position.y);
}

// Without a blink the alpha is set outright, because a box that last served a flash comes back at
// zero.
void HighlightBox::Show(bool isBlink) {
    if (isBlink)
        DOTweenManager::BlinkImage(*frame);
    else
        frame->color.a = 1;
}

void HighlightBox::Flash() {
    // The fade-out is started by the end of the fade-in, so the two never pull at the alpha
    // together.
    DOTweenManager::TweenChangeAlpha(*frame, 0, 1, kFlashInTime).OnComplete(this, [this] {
        DOTweenManager::TweenChangeAlpha(*frame, 0, kFlashOutTime);
    });
}

// A blink has no end of its own and would still be changing the alpha at the next loan.
void HighlightBox::OnPark() { Tweens::Kill(*frame); }

void NumberDot::SetNumber(int number) {
    constexpr int kHighest = 99;
    // Anything above 99 shows as 99, so 120 reads the same as 99.
    numberText->SetText(std::to_string(std::min(number, kHighest)));
}

void FrameEffect::Loop(std::vector<Sprite> images, float fps) {
    // Kept in the effect, so that OnEnable can start the loop again after the element has been
    // hidden.
    loopFrames = std::move(images);
    loopFps = fps;
    // Called directly, because the effect may have been enabled on its element before it had these
    // frames.
    OnEnable();
}

float FrameEffect::PlayOnce(std::vector<Sprite> images, float fps) {
    // Worked out before `images` is moved away. No frames give zero seconds.
    const float seconds = ToFloat(images.size()) / fps;
    // Clears the last frame of the previous use.
    image->sprite = {};
    if (!images.empty()) Master::PlayAnimationFPS(*image, std::move(images), fps, false, *this);
    return seconds;
}

void FrameEffect::OnEnable() {
    // Stops a loop that is already running, or two would set the same image in turn.
    StopAllTasks();
    if (!loopFrames.empty()) Master::PlayAnimationFPS(*image, loopFrames, loopFps, true, *this);
}

void TipBubble::Show(Vec2 pos, const TextData& words, bool isUp) {
    constexpr float kWidest = 520;
    constexpr Vec2 kPadding{60, 48};
    constexpr float kTailOffset = 15;
    constexpr float kOpenTime = 0.2f;

    // The words go in first, since the bubble is sized from them. A label measured at 200 by 40
    // makes a bubble of 260 by 88 with the padding.
    tipText->SetText(words);
    const Text& label = *tipText->text;
    const Vec2 size = Text::Measure(label.GetText(), label, kWidest) + kPadding;
    // The pivot puts the left edge at `pos`, with the bottom there normally and the top when
    // `isUp`. The opening scale grows from that same corner.
    node().placement = at::Centre(pos.x, pos.y, size.x, size.y).Pivot(0, isUp ? 1 : 0);
    bubble->placement.position.y = isUp ? kTailOffset : -kTailOffset;
    bubble->scale.y = isUp ? -1 : 1;
    DOTweenManager::TweenScale(node(), 0, 1, kOpenTime).SetEase(Ease::OutBack);
}

void TitleSparkle::Play() {
    constexpr float kSweepTime = 0.3f;
    constexpr float kLongestReach = 290;  // a ribbon's half

    ParticleSystem& sparks = *node().GetInChildren<ParticleSystem>();
    // A reused system may still hold sparks from its last title.
    sparks.Clear();
    sparks.Play();

    // From end to end of the title with the light whole, so that the face's clip only trims its top and foot.
    const float reach = std::max(0.f, std::min(node().Size().x - light->node().Size().x, 2 * kLongestReach) / 2);
    // It fades as it goes, so that it does not linger over the title's last letters.
    light->color.a = 1;
    // A title 500 wide with a light of 100 gives a reach of 200, so the light runs from -200 to
    // 200. At 800 wide the ribbon's limit holds it to 290, and a title narrower than the light
    // gives 0, which leaves the light in the middle.
    DOTweenManager::TweenMoveAnchorTimeX(light->node(), -reach, reach, kSweepTime);
    DOTweenManager::TweenChangeAlpha(*light, 0, kSweepTime).SetEase(Ease::InQuad);
}

void FingerPointer::Show(bool hasPointer) { pointer->SetActive(hasPointer); }

void FingerPointer::OnEnable() {
    if (!isInWorld) {
        // Lifted over the element's neighbours, except among dialogs, where it would show through the next one.
        const Canvas* topmost = Master::GetTopmostCanvas(*this);
        // With no canvas above, the override is off as well. Among dialogs the sorting set on the
        // next line has no effect while the override is off.
        canvas->overrideSorting = topmost && topmost->sorting.layer != OnLayer(Layer::Dialogs).layer;
        if (topmost) canvas->sorting = {topmost->sorting.layer, topmost->sorting.order + 1};
    }
    Bob(true);
}

// Bob starts itself again at the end of each leg, so without this it would go on while hidden, and
// the next OnEnable would set a second one going.
void FingerPointer::OnDisable() { Tweens::Kill(pointer->node()); }

// The rigs start afresh with every approach, so the ripple always leaves as the fingertip lands.
void FingerPointer::Bob(bool isApproaching) {
    if (isApproaching) {
        rings->Play("effect");
        pointer->Play("effect");
    }
    // Legs alternate between far to near and near to far, so a full swing takes twice
    // `timeMovePointer`.
    const Vec2 from = isApproaching ? kPointerFar : kPointerNear;
    const Vec2 to = isApproaching ? kPointerNear : kPointerFar;
    DOTweenManager::TweenMoveAnchorTime(pointer->node(), from, to, timeMovePointer)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this, isApproaching] { Bob(!isApproaching); });
}

}  // namespace wk
