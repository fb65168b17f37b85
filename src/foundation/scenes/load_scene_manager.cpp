#include "foundation/scenes/load_scene_manager.hpp"

#include "engine/core/scenes.hpp"

namespace wk {

SceneName LoadSceneManager::CurrentScene() { return static_cast<SceneName>(Scenes::Active()); }

}  // namespace wk
