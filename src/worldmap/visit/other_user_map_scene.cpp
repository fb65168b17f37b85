#include "worldmap/visit/other_user_map_scene.hpp"

#include "city/camera/camera_main_menu.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "worldmap/visit/other_city.hpp"
#include "worldmap/visit/other_user_map_control.hpp"
#include "worldmap/visit/ui_other_user_map.hpp"

namespace wk {
namespace {

constexpr Color kSand = Color::Hex(0xF0C679);

// As in the player's own city: the camera's local origin is the view of the main building.
void AddCamera(Node& root) {
    Node& home = root.AddChild("CameraHome");
    home.SetLocalPosition(CityMap::Spot("cameraHome"));
    Node& node = home.AddChild("Camera");
    const int widestView = node.Add<CameraMainMenu>().camZoomMax;
    Camera& camera = node.GetOrAdd<Camera>();
    camera.size = ToFloat(widestView);
    camera.background = kSand;
}

template <class T>
auto Step(const char* name) {
    return [name](Node& root) { root.AddChild(name).Add<T>(); };
}

}  // namespace

SceneDefinition OtherUserMapScene() {
    SceneDefinition scene{Index(SceneName::OtherUserMap), "OtherUserMap", {}};
    scene.steps.push_back(AddCamera);
    scene.steps.push_back([](Node& root) { scenery::AddGroup(root, "landscape"); });
    scene.steps.push_back(Step<OtherCity>("OtherCity"));
    scene.steps.push_back(Step<UIOtherUserMap>("UIOtherUserMap"));
    scene.steps.push_back(Step<OtherUserMapControl>("OtherUserMapControl"));
    return scene;
}

}  // namespace wk
