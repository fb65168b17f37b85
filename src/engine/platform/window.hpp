// The game's window, and the loop that feeds its events to the engine and paces the frames.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/platform/pixel_size.hpp"

struct SDL_Renderer;
struct SDL_Window;

namespace wk {

class WindowPainter;

class Window {
public:
    using FrameFunction = std::function<void(float seconds, const Action& draw)>;

    // An empty size is fitted to the display. Without a display, gives nothing and one line in `error`.
    static std::unique_ptr<Window> Open(const std::string& title, PixelSize size, std::string& error);
    Window(const Window&) = delete;
    ~Window();

    // Until the window is closed, a signal asks to stop, or the game quits. Ends with Application::Close.
    void Play(const FrameFunction& frame);

private:
    Window() = default;

    void FitCanvas() const;
    void HandleEvents();
    void Draw();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<WindowPainter> painter_;
};

}  // namespace wk
