// The application's life: focus, pause, quitting, and how fast it wants to run.
#pragma once

#include "engine/core/ambient.hpp"
#include "engine/core/event.hpp"

namespace wk {

// The Engine owns it. It starts focused and running, and signals only between frames.
class Application : public Ambient<Application> {
public:
    static inline Event<bool> OnFocus;  // true when regained
    static inline Event<bool> OnPause;  // true when paused; no frame runs until it says false

    static bool HasFocus() { return Current().hasFocus_; }
    static bool IsPaused() { return Current().isPaused_; }

    // Ends the run after this frame. Focus is lost first, so the game saves.
    static void Quit() { Current().isQuitting_ = true; }
    static bool IsQuitting() { return Current().isQuitting_; }

    static int TargetFrameRate() { return Current().targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond);

    // For whoever runs the loop. Pausing and closing first signal the loss of focus, even if it is gone already: a
    // window in the background plays on, and has more to save.
    static void SetFocus(bool hasFocus);
    static void SetPaused(bool isPaused);
    static void Close();

private:
    static constexpr int kDefaultFrameRate = 60;

    static void LoseFocus();

    bool hasFocus_ = true;
    bool isPaused_ = false;
    bool isQuitting_ = false;
    int targetFrameRate_ = kDefaultFrameRate;
};

}  // namespace wk
