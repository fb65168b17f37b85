// Finds the part of the screen that a guide or a tutorial points at.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

// Around a button, or a picture on the map. For a child of a screen canvas.
Placement PlacementOver(const Node& target);

}  // namespace wk
