// The picture of Wallkeep at dusk, behind start-up, sign-in and every change of scene.
#pragma once

#include <array>

#include "engine/core/node.hpp"

namespace wk {

class Image;

// Fills a node of a screen canvas, however tall the phone. Gives the sky, the town, the horde and the logo.
std::array<Image*, 4> AddTitleArt(Node& parent);
// The art on a canvas of its own, under all other interface: a scene's backdrop.
void AddTitleBackdrop(Node& sceneRoot);

}  // namespace wk
