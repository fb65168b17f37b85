// What the companions' scene is made of, and the ways into it.
#pragma once

#include <string_view>

#include "engine/core/scenes.hpp"

namespace wk {

SceneDefinition BeautyScene();

// From the city. The gift mission's guide asks for the next entry to guide on to the gifts.
void LoadBeautyScene();
inline bool isGiftGuideNext = false;

}  // namespace wk
