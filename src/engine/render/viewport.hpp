// Where the canvas lies in a window: a tall window gains canvas height, a wide one gets bars at its sides.
#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

struct Viewport {
    static Viewport For(int windowWidth, int windowHeight);

    PixelRect pixels;
    Vec2 canvasSize;  // for Screen::SetCanvasSize

    // From window pixels (top left, y down) to a screen point.
    Vec2 ToScreen(Vec2 windowPoint) const;
};

}  // namespace wk
