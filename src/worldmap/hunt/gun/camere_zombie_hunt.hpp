// The hunt's camera: the whole yard between shots, two and a half times closer while aiming.
#pragma once

#include "city/camera/camera_controller.hpp"

namespace wk {

class CamereZombieHunt : public CameraController {
public:
    CamereZombieHunt() {
        camZoomMax = 15;
        camZoomMin = 6;
    }
};

}  // namespace wk
