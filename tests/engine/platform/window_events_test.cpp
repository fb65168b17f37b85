/*
 * Feeds hand-made SDL events to the window handler and checks the touches, pause and focus that
 * result. No real window is needed, since its size in points and in pixels is passed along with
 * each event.
 */
#include "engine/platform/window_events.hpp"

#include <SDL.h>

#include "engine/engine_test.hpp"

namespace wk {
namespace {

class WindowEventsTest : public EngineTest {
protected:
    // A dense display, and a window three times as wide as the canvas.
    static void Send(const SDL_Event& event) { HandleWindowEvent(event, {1242, 736}, {2484, 1472}); }
    static void SendState(Uint8 state) { Send({.window = {.type = SDL_WINDOWEVENT, .event = state}}); }
};

TEST_F(WindowEventsTest, MouseAndFingersLandOnTheSameCanvasPoint) {
    // Only the left button makes a touch: with this one the count below would be 3.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 552, .y = 184}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 4, .x = 552.0f / 1242, .y = 0.25f, .windowID = 1}});
    RunFrames(1);

    ASSERT_EQ(Input::TouchCount(), 2);
    // The canvas is 414 points wide between bars of 414, at 3 units a point: (552 - 414) * 3 =
    // 414, and from the bottom (736 - 184) * 3 = 1656.
    for (const Touch& touch : Input::Touches()) EXPECT_LT(Distance(touch.position, {414, 1656}), 0.01f);
}

TEST_F(WindowEventsTest, MinimisingPausesUntilTheWindowIsBack) {
    SendState(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_FALSE(Application::HasFocus());

    // Restoring ends the pause; focus is checked only after its own event.
    SendState(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(Application::IsPaused());
    SendState(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(Application::HasFocus());
}

}  // namespace
}  // namespace wk
