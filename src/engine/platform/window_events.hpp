// Turns SDL's events into touches, keys and the application's signals.
#pragma once

#include "engine/platform/pixel_size.hpp"

union SDL_Event;

namespace wk {

// The window's size twice: the mouse moves in points, and a dense display has several pixels to each.
void HandleWindowEvent(const SDL_Event& event, PixelSize points, PixelSize pixels);

}  // namespace wk
