// The world map's camera, which pans and zooms over the whole wasteland.
#pragma once

#include "city/camera/camera_controller.hpp"

namespace wk {

class CameraWorldMap : public CameraController {
public:
    // The last cell's centre, and half a cell more.
    static constexpr Rect kBounds{{-615, -615}, {615, 615}};

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnUpdate() override;

    bool wasHeld = false;
};

}  // namespace wk
