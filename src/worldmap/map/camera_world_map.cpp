#include "worldmap/map/camera_world_map.hpp"

namespace wk {
namespace {

constexpr int kNearest = 14;
constexpr int kWidest = 28;
constexpr int kOpening = 20;

}  // namespace

void CameraWorldMap::OnBuild() {
    camZoomMin = kNearest;
    camZoomMax = kWidest;
    CameraController::OnBuild();
    node().Add<TouchCamera>();
    node().Get<Camera>()->size = ToFloat(kOpening);
}

void CameraWorldMap::OnCreate() {
    CameraController::OnCreate();
    mobileTouch->bounds = kBounds;
    ResetMap();
}

}  // namespace wk
