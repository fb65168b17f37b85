// Another player's city, entered from their profile card.
#pragma once

#include "engine/core/scenes.hpp"

namespace wk {

SceneDefinition OtherUserMapScene();

}  // namespace wk
