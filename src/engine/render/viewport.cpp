/*
 * Fits the canvas to a window and maps window points back onto it.
 */
#include "engine/render/viewport.hpp"

#include "engine/core/camera.hpp"

namespace wk {

Viewport Viewport::For(int windowWidth, int windowHeight) {
    // At least 1, so that a window of no size divides nothing by zero here or in ToScreen.
    const int height = std::max(windowHeight, 1);
    const int widest = ToInt(std::round(ToFloat(height) * kReferenceCanvas.x / kReferenceCanvas.y));
    const int width = std::max(std::min(windowWidth, widest), 1);
    const float canvasHeight =
        width == widest ? kReferenceCanvas.y : kReferenceCanvas.x * ToFloat(height) / ToFloat(width);
    // A window 200 pixels wider than `width` gets a bar of 100 on each side.
    return {{std::max(windowWidth - width, 0) / 2, 0, width, height}, {kReferenceCanvas.x, canvasHeight}};
}

Vec2 Viewport::ToScreen(Vec2 windowPoint) const {
    const Vec2 fraction{(windowPoint.x - ToFloat(pixels.x)) / ToFloat(pixels.width),
                        1 - (windowPoint.y - ToFloat(pixels.y)) / ToFloat(pixels.height)};
    return fraction * canvasSize;
}

}  // namespace wk
