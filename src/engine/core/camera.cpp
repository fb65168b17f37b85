/*
 * Derives the visible world area and the canvas transform from the main camera.
 */
#include "engine/core/camera.hpp"

#include "engine/core/node.hpp"

namespace wk {

Rect Screen::WorldView() { return CanvasRootToWorld().Bounds(Rect::Around({}, canvasSize_)); }

Affine Screen::CanvasRootToWorld() {
    const Camera* camera = Camera::Main();
    // The default half height of 11.04 on a canvas 2208 high gives 0.01 world units per canvas
    // unit.
    const float unit = 2 * (camera ? camera->size : Camera::kDefaultSize) / canvasSize_.y;
    return {{unit, 0}, {0, unit}, camera ? camera->node().WorldPosition() : Vec2{}};
}

}  // namespace wk
