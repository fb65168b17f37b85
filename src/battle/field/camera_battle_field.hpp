// The battle's camera: the scene's controller with the battle's zoom range.
#pragma once

#include "city/camera/camera_controller.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/camera.hpp"
#include "engine/render/renderer.hpp"

namespace wk {

class CameraBattleField : public CameraController {
public:
    static constexpr int kFarthestZoom = 15;
    static constexpr int kNearestZoom = 10;  // the defence gun's

    CameraBattleField() {
        camZoomMax = kFarthestZoom;
        camZoomMin = kNearestZoom;
    }

    // Screen pixels for a world unit with the camera at `zoom`; 0 before anything has been drawn.
    static float PixelsPerUnit(int zoom) {
        return Renderer::Exists() ? ToFloat(Renderer::Current().LastHeight()) / ToFloat(2 * zoom) : 0;
    }
    // Makes a world text's glyphs for every zoom, at `units` world units to one of its own (or between two such).
    static void PrepareText(const Text& text, float units) { PrepareText(text, units, units); }
    static void PrepareText(const Text& text, float smallestUnits, float largestUnits) {
        text.PrepareFewSizes(smallestUnits * PixelsPerUnit(kFarthestZoom), largestUnits * PixelsPerUnit(kNearestZoom));
    }
};

}  // namespace wk
