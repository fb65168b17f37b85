/*
 * Sorts one SDL event and passes it to Input or Application; kinds that are not listed are
 * dropped. Fingers come as fractions of the window and the mouse in points, so both are brought to
 * fractions, then to pixels, and the Viewport turns those into screen positions. The left mouse
 * button is fed as a finger, so the game handles one kind of pointer.
 */
#include "engine/platform/window_events.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/viewport.hpp"

namespace wk {
namespace {

// Press, drag and release share this id, so they read as one touch.
constexpr int kMouseTouchId = -1;

// The keys in the first switch act again while they are held, as text editing expects. Those in
// the second act once per press.
void HandleKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        case SDLK_BACKSPACE: return Input::FeedKey(Key::Backspace);
        case SDLK_LEFT: return Input::FeedKey(Key::Left);
        case SDLK_RIGHT: return Input::FeedKey(Key::Right);
    }
    if (key.repeat) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Input::FeedKey(Key::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::FeedKey(Key::Enter);
        case SDLK_r: return Input::FeedKey(Key::R);
    }
}

// Losing the focus does not call SetPaused; minimising does. Several events undo the pause, and
// one restored window may send more than one of them.
void HandleStateChange(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Window managers differ on whether the focus comes before or after the window is back.
            Application::SetPaused(false);
            return Application::SetFocus(true);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    }
}

}  // namespace

void HandleWindowEvent(const SDL_Event& event, PixelSize points, PixelSize pixels) {
    // Takes fractions of the window from its top left: 0.5 across an output 1080 pixels wide is
    // pixel 540.
    const auto atFraction = [&](float x, float y) {
        return Viewport::For(pixels.width, pixels.height)
            .ToScreen({x * ToFloat(pixels.width), y * ToFloat(pixels.height)});
    };
    // In a window 400 points and 800 pixels wide, point 100 is the fraction 0.25 and so pixel 200.
    const auto atPoint = [&](int x, int y) {
        return atFraction(ToFloat(x) / ToFloat(points.width), ToFloat(y) / ToFloat(points.height));
    };
    const auto finger = [&](TouchPhase phase) {
        // A touch pad reports fingers too, but it already drives the mouse.
        if (event.tfinger.windowID == 0) return;
        Input::FeedTouch(
            {static_cast<int>(event.tfinger.fingerId), phase, atFraction(event.tfinger.x, event.tfinger.y)});
    };
    const auto button = [&](TouchPhase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        Input::FeedTouch({kMouseTouchId, phase, atPoint(event.button.x, event.button.y)});
    };

    switch (event.type) {
        case SDL_QUIT: return Application::Quit();  // also SIGTERM and SIGINT
        case SDL_WINDOWEVENT: return HandleStateChange(event.window);
        case SDL_FINGERDOWN: return finger(TouchPhase::Began);
        case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
        case SDL_FINGERUP: return finger(TouchPhase::Ended);
        case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
        case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
        case SDL_MOUSEMOTION:
            // Without the left button held this is hovering, which no finger can do.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
            return Input::FeedTouch({kMouseTouchId, TouchPhase::Moved, atPoint(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return Input::FeedWheel(atPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_KEYDOWN: return HandleKey(event.key);
        // Text comes apart from the keys, so while text input is on, pressing r can give both
        // Key::R and a letter.
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    }
}

}  // namespace wk
