// The picture of a construction in lists, sheets and dialogs.
#pragma once

#include <string>

#include "city/data/construction_type.hpp"
#include "engine/assets/resources.hpp"

namespace wk {

// The name of its BuildingType or ResourceHouseType.
inline std::string ConstructionKey(ConstructionType construction) {
    return std::string(construction.isResHouse ? EnumName(construction.houseType)
                                               : EnumName(construction.buildingType));
}

inline Sprite ConstructionPicture(ConstructionType construction) {
    return Resources::LoadSprite("Textures/Construction/" + ConstructionKey(construction));
}

}  // namespace wk
