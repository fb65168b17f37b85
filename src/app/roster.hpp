// The one list of the game's scenes and of the managers that live for the whole run.
#pragma once

#include <vector>

#include "engine/core/scenes.hpp"

namespace wk {

// Start-up leads from the first of these, through the scenes numbered between them, to the second.
inline constexpr int kFirstScene = 0;
inline constexpr int kHomeScene = 3;

std::vector<SceneDefinition> AllScenes();
void AddManagers(Node& kept);

}  // namespace wk
