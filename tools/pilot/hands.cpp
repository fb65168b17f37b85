#include "pilot/hands.hpp"

#include "engine/input/input.hpp"

namespace wk::pilot {
namespace {

constexpr int kFinger = 0;
constexpr int kOtherFinger = 1;
constexpr int kPressFrames = 3;
constexpr int kDragFrames = 15;
constexpr int kRestFrames = 15;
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

void Hands::Drag(Vec2 from, Vec2 to) const {
    Input::FeedTouch({kFinger, TouchPhase::Began, from});
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        RunFrames(1);
        Input::FeedTouch({kFinger, TouchPhase::Moved, Lerp(from, to, ToFloat(frame) / kDragFrames)});
    }
    RunFrames(kRestFrames);
    Input::FeedTouch({kFinger, TouchPhase::Ended, to});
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
