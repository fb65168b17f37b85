// What the rescue scene is made of.
#pragma once

#include "engine/core/scenes.hpp"

namespace wk {

SceneDefinition HeroRescueScene();

}  // namespace wk
