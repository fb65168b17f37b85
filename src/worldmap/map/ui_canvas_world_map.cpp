#include "worldmap/map/ui_canvas_world_map.hpp"

#include "foundation/scenes/load_scene_manager.hpp"

namespace wk {

void UICanvas1WorldMap::OnCreate() {
    homeBtn->onClick.Add(this, [] { LoadSceneManager::LoadScene(SceneName::MainMenu, true); });
}

}  // namespace wk
