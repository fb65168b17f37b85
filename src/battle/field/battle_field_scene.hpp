// What the battle scene is made of.
#pragma once

#include "engine/core/scenes.hpp"

namespace wk {

SceneDefinition BattleFieldScene();

}  // namespace wk
