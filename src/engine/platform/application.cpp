#include "engine/platform/application.hpp"

#include <utility>

namespace wk {

void Application::SetTargetFrameRate(int framesPerSecond) {
    Require(framesPerSecond > 0, "the frame rate must be positive");
    Current().targetFrameRate_ = framesPerSecond;
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(Current().hasFocus_, hasFocus) != hasFocus) OnFocus(hasFocus);
}

void Application::SetPaused(bool isPaused) {
    if (isPaused == IsPaused()) return;
    if (isPaused) LoseFocus();
    Current().isPaused_ = isPaused;
    OnPause(isPaused);
}

void Application::Close() {
    Quit();
    // A paused game has saved all it has. Saving again would stamp the time away as played, and forfeit its earnings.
    if (!IsPaused()) LoseFocus();
}

void Application::LoseFocus() {
    Current().hasFocus_ = false;
    OnFocus(false);
}

}  // namespace wk
