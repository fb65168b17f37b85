// What the city scene is made of.
#pragma once

#include "engine/core/scenes.hpp"

namespace wk {

SceneDefinition CityScene();

}  // namespace wk
