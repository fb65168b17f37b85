// The battle's camera: the scene's controller with the battle's zoom range.
#pragma once

#include "city/camera/camera_controller.hpp"

namespace wk {

class CameraBattleField : public CameraController {
public:
    CameraBattleField() {
        camZoomMax = 15;
        camZoomMin = 10;
    }
};

}  // namespace wk
