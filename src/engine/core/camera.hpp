// The orthographic camera, and the screen that it fills.
#pragma once

#include "engine/core/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

// The canvas is always this wide; a taller window gains height.
inline constexpr Vec2 kReferenceCanvas{1242, 2208};
// Pictures are drawn in canvas units. In the world, this many of them make one unit.
inline constexpr float kPixelsPerUnit = 100;

// Looks at its node's world position. The one enabled last is the main camera.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = kReferenceCanvas.y / kPixelsPerUnit / 2;

    static Camera* Main() { return main_.Get(); }

    float size = kDefaultSize;  // half the height of the view, in world units
    Color background = kBlack;

protected:
    void OnEnable() override { main_ = this; }

private:
    static inline Ref<Camera> main_;
};

// Screen points are canvas units from the bottom left. Without a camera, the view is a default one at the origin.
class Screen {
public:
    static Vec2 CanvasSize() { return canvasSize_; }
    static void SetCanvasSize(Vec2 size) { canvasSize_ = size; }

    static Rect WorldView();
    // The transform of a screen canvas, whose origin is the middle of the view.
    static Affine CanvasRootToWorld();
    static Vec2 ToWorld(Vec2 screenPoint) { return CanvasRootToWorld() * (screenPoint - canvasSize_ / 2); }
    static Vec2 FromWorld(Vec2 worldPoint) { return CanvasRootToWorld().Inverse() * worldPoint + canvasSize_ / 2; }

private:
    static inline Vec2 canvasSize_ = kReferenceCanvas;
};

}  // namespace wk
