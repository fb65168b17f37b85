// The one list of the game's scenes and of the managers that live for the whole run.
#pragma once

#include <vector>

#include "engine/core/scenes.hpp"

namespace wk {

std::vector<SceneDefinition> AllScenes();
void AddManagers(Node& kept);

}  // namespace wk
