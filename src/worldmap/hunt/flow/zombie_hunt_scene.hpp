// What the hunt scene is made of: the yard with its walls, the zombies, the gun, the interface and the camera.
#pragma once

#include "engine/core/scenes.hpp"

namespace wk {

SceneDefinition ZombieHuntScene();

}  // namespace wk
