/*
 * Plays ready-made effects on nodes and images, built from single tweens. An effect of several
 * steps nests completion callbacks or gives its legs to Chain, which starts each tween when the
 * one before it completes; an endless spin calls itself again from its own end. Move and
 * MoveAnchor are tasks instead: they take one step a frame, and after each wait they test their
 * Ref, ending without onDone when the node is gone.
 */
#include "foundation/tween/dotween_manager.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace wk {
namespace {

constexpr float kPulseVelocity = 2;
constexpr float kPopScale = 1.2f;
constexpr float kPowerScale = 1.5f;

struct Leg {
    float to;
    float seconds;
};

// In place, with room for the longest chain below, so that a chain that goes on for ever allocates nothing.
struct Legs {
    // A list longer than the array is cut to its first five legs rather than written past the end.
    Legs(std::initializer_list<Leg> list) : count(std::min(list.size(), legs.size())) {
        std::copy_n(list.begin(), count, legs.begin());
    }

    std::array<Leg, 5> legs{};
    std::size_t count;
};

// Plays the legs one after another from `next`, each as the tween that `play` makes of it.
void Chain(const Legs& legs, std::size_t next, const Callback<Tween(Leg)>& play, Action onDone) {
    // Ends the recursion. An empty list lands here at once, so its onDone runs without a tween.
    if (next == legs.count) return Call(std::move(onDone));
    // The callback holds copies of the legs, the factory and onDone, because the arguments of this
    // call are gone by the time the tween completes.
    play(legs.legs[next]).OnComplete([legs, next, play, onDone] { Chain(legs, next + 1, play, onDone); });
}

void Chain(const Legs& legs, const Callback<Tween(Leg)>& play, Action onDone) {
    Chain(legs, 0, play, std::move(onDone));
}

// Calls onScale at the peak, before the way back to 1 begins; the end of the way back is not
// reported.
void Pulse(Node& trans, float peak, Action onScale) {
    DOTweenManager::TweenScaleVelocity(trans, peak, kPulseVelocity).OnComplete([&trans, onScale] {
        Call(onScale);
        DOTweenManager::TweenScaleVelocity(trans, 1, kPulseVelocity);
    });
}

}  // namespace

// Grows from 0 past full size to 1.2 and settles at 1. Unlike the pulses, it calls back after
// settling.
void DOTweenManager::ScaleShowUp(Node& trans, Action onDone) {
    TweenScaleVelocity(trans, 0, kPopScale, kPulseVelocity).OnComplete([&trans, onDone] {
        TweenScaleVelocity(trans, 1, kPulseVelocity).OnComplete(onDone);
    });
}

void DOTweenManager::ScaleBlinkEffect(Node& trans, Action onScale) { Pulse(trans, kPopScale, std::move(onScale)); }

void DOTweenManager::ScalePowerEffect(Node& trans, Action onScale) { Pulse(trans, kPowerScale, std::move(onScale)); }

void DOTweenManager::Rotate(Node& trans, float timePerSpin, bool isUsingUnscaleTime) {
    // The turn is added to the present facing, so a full circle ends where it began and the next
    // can follow from there. Linear easing keeps the speed even across that seam.
    TweenRotate(trans, -360, timePerSpin, tween::RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetRealTime(isUsingUnscaleTime)
        .OnComplete([=, &trans] { Rotate(trans, timePerSpin, isUsingUnscaleTime); });
}

void DOTweenManager::EndlessSpin(Node& trans, float speed) {
    const auto turn = [&trans](Leg leg) {
        return TweenRotate(trans, leg.to, leg.seconds, tween::RotateMode::Fast)
            .SetEase(Ease::Linear)
            .SetRealTime(false);
    };
    // Each half turn takes 1 / speed seconds, so speed 2 gives two halves of 0.5 s, one turn a
    // second. The speed divides and must not be 0. The chain's onDone is the next turn.
    Chain({{180, 1 / speed}, {360, 1 / speed}}, turn, [&trans, speed] { EndlessSpin(trans, speed); });
}

// A blink that goes on is one tween that loops, so that it allocates nothing as it goes.
void DOTweenManager::BlinkImage(Drawable& imageBlink, bool loop, Action onDone, bool isUsingUnscaleTime) {
    constexpr float kFadeSeconds = 0.5f;
    if (loop) {
        imageBlink.color.a = 0;
        // One pass of t covers both fades, the first half going in and the second going out.
        Tweens::Run(imageBlink, 2 * kFadeSeconds,
                    [&imageBlink](float t) {
                        const bool isFadingIn = t < 0.5f;
                        // Each half is stretched to its own 0 to 1 and eased here, which is why
                        // the tween itself stays linear. At t = 0.25 the eased value is 0.75 and
                        // so is the alpha; at t = 0.75 it is 0.75 again, and the alpha is 0.25.
                        const float eased = Evaluate(Ease::OutQuad, isFadingIn ? 2 * t : 2 * t - 1);
                        imageBlink.color.a = isFadingIn ? eased : 1 - eased;
                    })
            .SetEase(Ease::Linear)
            .SetRealTime(isUsingUnscaleTime)
            .SetLoops();
        // A looping blink has no end, so onDone is not called for it.
        return;
    }
    const auto fade = [=, &imageBlink](Leg leg) {
        return TweenChangeAlpha(imageBlink, leg.to, leg.seconds).SetRealTime(isUsingUnscaleTime);
    };
    imageBlink.color.a = 0;
    Chain({{1, kFadeSeconds}, {0, kFadeSeconds}}, fade, std::move(onDone));
}

void DOTweenManager::SwingObj(Node& trans, float angle, float time, Action onDone) {
    const auto turn = [&trans](Leg leg) {
        return TweenRotate(trans, leg.to, leg.seconds, tween::RotateMode::Fast).SetEase(Ease::InOutSine);
    };
    // The first and last legs cover half the arc of the others and get half their time. With time
    // 1 the swing takes 0.5 + 1 + 1 + 1 + 0.5 = 4 s. These five legs fill Legs completely; a sixth
    // would be dropped.
    Chain({{angle, time / 2}, {-angle, time}, {angle, time}, {-angle, time}, {0, time / 2}}, turn, std::move(onDone));
}

// Runs two chains side by side. The background's legs take 0.5 s and the card's 0.4 s, so onDone
// hangs on the background, the later to finish.
void DOTweenManager::ShowCard(Node& bgCard, Node& card, Action onDone) {
    bgCard.SetScale(0.5f);
    Chain(
        {{2.5f, 0.2f}, {2.3f, 0.2f}, {1.5f, 0.1f}},
        [&bgCard](Leg leg) { return TweenScale(bgCard, leg.to, leg.seconds); }, std::move(onDone));
    card.SetScale(1);
    // Only the x scale moves: going from 1 through 0 to -1 and back, it looks like a card turning
    // over.
    Chain({{-1, 0.2f}, {1, 0.2f}}, [&card](Leg leg) { return TweenScale(card, Vec2{leg.to, 1}, leg.seconds); }, {});
}

void DOTweenManager::ScaleOpen(Node& panel, Action onDone) {
    panel.SetActive(true);
    TweenScale(panel, 0.95f, 1, 0.05f).OnComplete(std::move(onDone));
}

void DOTweenManager::ScaleOff(Node& panel, Action onDone) {
    TweenScale(panel, 1, 0.7f, 0.1f).OnComplete([&panel, onDone] {
        // The scale is put back so that the panel has its full size when next shown. onDone comes
        // last and finds it hidden already.
        panel.SetScale(1);
        panel.SetActive(false);
        Call(onDone);
    });
}

Task DOTweenManager::Move(Ref<Node> gameObj, Vec2 to, float velocity, Action onDone, Action onRun) {
    // Arrival is judged before the trip through the parent's transform, which may round it off the mark for ever.
    for (bool hasArrived = gameObj->WorldPosition() == to; !hasArrived;) {
        const Vec2 next = MoveTowards(gameObj->WorldPosition(), to, velocity * Time::GameDelta());
        hasArrived = next == to;
        gameObj->SetWorldPosition(next);
        if (onRun) onRun();
        co_await NextFrame();
        if (!gameObj) co_return;
    }
    Call(std::move(onDone));
}

Task DOTweenManager::MoveAnchor(Ref<Node> gameObj, Vec2 start, Vec2 to, float velocity, Action onDone) {
    // The velocity is a distance per frame here, not scaled by time as in Move: 5 over a distance
    // of 12 takes three steps, to 5, 10 and 12.
    for (gameObj->placement.position = start; gameObj->placement.position != to;) {
        gameObj->placement.position = MoveTowards(gameObj->placement.position, to, velocity);
        co_await NextFrame();
        if (!gameObj) co_return;
    }
    Call(std::move(onDone));
}

}  // namespace wk
