/*
 * Opens the SDL window and runs the game's loop in it. Open starts SDL's video, then makes the
 * window, its renderer and the painter, each needing the one before, and the destructor takes them
 * down in reverse. Each turn of Play waits for the frame's time and hands pending events to the
 * engine; unless the application is paused, it then refits the canvas and calls the frame
 * function. That function gets a callback that paints and presents, so the game decides when in
 * its frame to draw.
 */
#include "engine/platform/window.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/window_events.hpp"
#include "engine/render/viewport.hpp"
#include "engine/render/window_painter.hpp"

namespace wk {
namespace {

constexpr float kShareOfDisplayHeight = 0.9f;
constexpr PixelSize kFallbackSize{540, 960};
constexpr PixelSize kMinimumSize{180, 320};
constexpr int kPausedPollMilliseconds = 100;

class FramePacer {
public:
    // Sleeps until the next frame is due, and gives the time since the last.
    float Next(int framesPerSecond) {
        // Integer division, so the rate must be above zero. At 60 frames a second the period is
        // 16,666,666 ns.
        const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        std::this_thread::sleep_until(due_);
        const auto now = Clock::now();
        // Counting from the due time rather than from now keeps a late wake-up from adding up: 2
        // ms late at 60 frames a second, the next wait is about 14.7 ms. After a stall longer than
        // a period, the schedule restarts from now, so missed frames are not made up in a rush.
        due_ = std::max(due_ + period, now);
        const auto elapsed = std::min<Clock::duration>(now - std::exchange(last_, now), kLongestFrame);
        return std::chrono::duration<float>(elapsed).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    // A stall slows the game down rather than making it jump.
    static constexpr std::chrono::milliseconds kLongestFrame{333};

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

bool StartVideo() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // HandleWindowEvent takes fingers and the mouse alike, so a touch repeated as mouse events
    // would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

PixelSize SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kFallbackSize;
    const float height = ToFloat(usable.h) * kShareOfDisplayHeight;
    return {ToInt(height * kReferenceCanvas.x / kReferenceCanvas.y), ToInt(height)};
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_Renderer* onGpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Null if neither kind can be made, which Open checks for.
    return onGpu ? onGpu : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

Viewport ViewportOf(SDL_Renderer* renderer) {
    PixelSize output;
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    return Viewport::For(output.width, output.height);
}

// On a phone this raises and lowers the keyboard.
void FollowTextFocus() {
    // Compares first, so SDL is called on a change of focus and not in each frame.
    if (Input::HasTextFocus() == static_cast<bool>(SDL_IsTextInputActive())) return;
    Input::HasTextFocus() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, PixelSize size, std::string& error) {
    if (!StartVideo()) {
        error = std::string("there is no display to open a window on: ") + SDL_GetError();
        return nullptr;
    }
    if (size.IsEmpty()) size = SizeForDisplay();
    // From here on an early return runs the destructor, which copes with handles that are still
    // null.
    std::unique_ptr<Window> self(new Window);
    self->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (self->window_) self->renderer_ = CreateRenderer(self->window_);
    // Covers both failures, since without a window the renderer was never tried and is still null.
    if (!self->renderer_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(self->window_, kMinimumSize.width, kMinimumSize.height);
    self->painter_ = std::make_unique<WindowPainter>(self->renderer_);
    self->FitCanvas();
    return self;
}

Window::~Window() {
    // The painter was built on the renderer, so it goes while that still exists.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::Play(const FrameFunction& frame) {
    const Action draw = [this] { Draw(); };
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        const float seconds = pacer.Next(Application::TargetFrameRate());
        HandleEvents();
        if (Application::IsPaused()) {
            // With no event to fill in, SDL leaves the one that woke it in the queue, for
            // HandleEvents to take on the next turn.
            SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
            // A fresh pacer keeps the time spent paused out of the next frame's seconds.
            pacer = {};
            continue;
        }
        // After the events and before the frame, so that the game lays itself out for the size it
        // is about to be drawn at.
        FitCanvas();
        frame(seconds, draw);
        FollowTextFocus();
    }
    Application::Close();
}

void Window::FitCanvas() const { Screen::SetCanvasSize(ViewportOf(renderer_).canvasSize); }

void Window::HandleEvents() {
    PixelSize points;
    PixelSize pixels;
    SDL_GetWindowSize(window_, &points.width, &points.height);
    SDL_GetRendererOutputSize(renderer_, &pixels.width, &pixels.height);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The device's textures are lost with it, so the painter must drop its own before it
        // paints again.
        if (event.type == SDL_RENDER_DEVICE_RESET) painter_->ForgetTextures();
        HandleWindowEvent(event, points, pixels);
    }
}

void Window::Draw() {
    painter_->Paint();
    SDL_RenderPresent(renderer_);
}

}  // namespace wk
