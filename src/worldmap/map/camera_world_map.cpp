#include "worldmap/map/camera_world_map.hpp"

#include "engine/input/input.hpp"
#include "worldmap/map/search_world_map_panel.hpp"

namespace wk {

// From 20 to 30 world units high: at its widest the view holds a whole cell. It opens at its widest.
void CameraWorldMap::OnBuild() {
    camZoomMin = 10;
    camZoomMax = 15;
    CameraController::OnBuild();
    node().Add<TouchCamera>();
}

void CameraWorldMap::OnCreate() {
    CameraController::OnCreate();
    mobileTouch->bounds = kBounds;
    ResetMap();
}

// A finger on the map takes the search's pointer off what it found.
void CameraWorldMap::OnUpdate() {
    const bool isHeld = Input::OnWorld().isHeld;
    if (isHeld && !wasHeld && SearchWorldMapPanel::Instance) SearchWorldMapPanel::Instance->TakeThePointerOff();
    wasHeld = isHeld;
}

}  // namespace wk
