// The hunt's camera: wide between shots, zoomed in while aiming.
#pragma once

#include "city/camera/camera_controller.hpp"

namespace wk {

class CamereZombieHunt : public CameraController {
public:
    CamereZombieHunt() {
        camZoomMax = 15;
        camZoomMin = 10;
    }
};

}  // namespace wk
