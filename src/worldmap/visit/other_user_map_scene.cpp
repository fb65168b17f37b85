/*
 * Lists the steps that build the visited city's scene, in an order that the later steps rely on.
 */
#include "worldmap/visit/other_user_map_scene.hpp"

#include "city/camera/camera_main_menu.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "worldmap/visit/other_city.hpp"
#include "worldmap/visit/other_user_map_control.hpp"
#include "worldmap/visit/ui_other_user_map.hpp"

namespace wk {
namespace {}  // namespace

SceneDefinition OtherUserMapScene() {
    SceneDefinition scene{Index(SceneName::OtherUserMap), "OtherUserMap", {}};
    scene.steps.push_back(scenery::AddCamera);
    scene.steps.push_back([](Node& root) { scenery::AddGroup(root, "landscape"); });
    // Comes before the interface, whose OnCreate reads OtherCity::Instance->mainBuilding.
    scene.steps.push_back(Step<OtherCity>("OtherCity"));
    scene.steps.push_back(Step<UIOtherUserMap>("UIOtherUserMap"));
    // Last, so that the city and the interface are listening before its load can raise
    // OnMapDataReady.
    scene.steps.push_back(Step<OtherUserMapControl>("OtherUserMapControl"));
    return scene;
}

}  // namespace wk
