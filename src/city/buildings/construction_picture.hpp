// The picture of a construction in lists, sheets and dialogs.
#pragma once

#include <string>

#include "city/data/construction_type.hpp"
#include "engine/canvas/image.hpp"
#include "engine/core/node.hpp"

namespace wk {

// The name of its BuildingType or ResourceHouseType.
std::string ConstructionKey(ConstructionType construction);
// Textures/Construction/<key>
Sprite ConstructionPicture(ConstructionType construction);
// A square of sky and sand. Returns the image that stands in it.
Image& AddConstructionWindow(Node& parent, const Placement& placement);

}  // namespace wk
