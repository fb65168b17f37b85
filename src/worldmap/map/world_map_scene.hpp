// What the world map scene is made of.
#pragma once

#include "engine/core/scenes.hpp"

namespace wk {

SceneDefinition WorldMapScene();

}  // namespace wk
