// The fixture of tests that touch the screen. Points are measured from its middle.
#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/engine_test.hpp"
#include "engine/input/input.hpp"

namespace wk {

class TouchTest : public EngineTest {
protected:
    static Vec2 OnScreen(Vec2 point) { return point + Screen::CanvasSize() / 2; }

    void Feed(TouchPhase phase, Vec2 point, int id = 0) {
        Input::FeedTouch({id, phase, OnScreen(point)});
        RunFrames(1);
    }
    void Down(Vec2 point, int id = 0) { Feed(TouchPhase::Began, point, id); }
    void Up(Vec2 point, int id = 0) { Feed(TouchPhase::Ended, point, id); }
    void Slide(Vec2 from, Vec2 to, int id = 0) {
        constexpr int kSteps = 10;
        for (int i = 1; i <= kSteps; ++i) Feed(TouchPhase::Moved, Lerp(from, to, ToFloat(i) / kSteps), id);
    }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
    void Flick(Vec2 from, Vec2 to) {
        Down(from);
        Slide(from, to);
        Up(to);
    }
    // Rests before it lets go, so nothing glides on.
    void Drag(Vec2 from, Vec2 to) {
        Down(from);
        Slide(from, to);
        RunSeconds(0.5f);
        Up(to);
    }
    void Press(Key key) {
        Input::FeedKey(key);
        RunFrames(1);
    }

    Node& canvas = NewNode().Add<Canvas>().node();
};

}  // namespace wk
