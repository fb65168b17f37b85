/*
 * Turns each gesture into touches, pinches, text or keys fed to Input, and runs frames in between
 * so that the game can react. The gestures share no state but runFrame_, and each returns only
 * after frames have followed its last input. Drag is Hold with a steering of its own.
 */
#include "pilot/hands.hpp"

#include <algorithm>

#include "engine/input/input.hpp"

namespace wk::pilot {
namespace {

constexpr int kFinger = 0;
constexpr int kOtherFinger = 1;
constexpr int kPressFrames = 3;
// One for the input to arrive, and one for what it opened to start.
constexpr int kAnswerFrames = 2;

}  // namespace

void Hands::Tap(Vec2 point) const {
    Input::FeedTouch({kFinger, TouchPhase::Began, point});
    RunFrames(kPressFrames);
    Input::FeedTouch({kFinger, TouchPhase::Ended, point});
    RunFrames(kAnswerFrames);
}

void Hands::TapBoth(Vec2 first, Vec2 second) const {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::FeedTouch({kFinger, phase, first});
        Input::FeedTouch({kOtherFinger, phase, second});
        RunFrames(kPressFrames);
    }
}

bool Hands::Drag(Vec2 from, const Steering& to) const {
    int frame = 0;
    bool isLost = false;
    // Frame 1 goes a fifteenth of the way, frame 15 arrives, frames 16 to 29 stay on the end, and
    // frame 30 lets go with isLost still false.
    Hold(from, [&]() -> std::optional<Vec2> {
        // The frame that lets go is the last of the rest.
        if (++frame >= kDragFrames + kRestFrames) return std::nullopt;
        const auto end = to();
        isLost = !end;
        if (isLost) return std::nullopt;
        return Lerp(from, *end, std::min(1.0f, ToFloat(frame) / kDragFrames));
    });
    return !isLost;
}

// A frame runs before steer is first asked, so the press is seen before a move. The loop ends only
// when steer answers nothing, and the finger lifts at the last point sent.
void Hands::Hold(Vec2 from, const Steering& steer) const {
    Input::FeedTouch({kFinger, TouchPhase::Began, from});
    Vec2 at = from;
    for (;;) {
        RunFrames(1);
        const auto next = steer();
        if (!next) break;
        // A finger at rest sends nothing.
        if (*next != at) Input::FeedTouch({kFinger, TouchPhase::Moved, at = *next});
    }
    Input::FeedTouch({kFinger, TouchPhase::Ended, at});
    RunFrames(kAnswerFrames);
}

void Hands::Pinch(float factor) const {
    Input::FeedPinch(Screen::CanvasSize() / 2, factor);
    RunFrames(kAnswerFrames);
}

void Hands::Type(std::string_view line, bool thenEnter) const {
    Input::FeedText(std::string(line));
    if (thenEnter) Input::FeedKey(Key::Enter);
    RunFrames(kAnswerFrames);
}

void Hands::Back() const {
    Input::FeedKey(Key::Back);
    RunFrames(kAnswerFrames);
}

void Hands::RunFrames(int count) const {
    for (int i = 0; i < count; ++i) runFrame_();
}

}  // namespace wk::pilot
