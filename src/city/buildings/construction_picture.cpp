/*
 * Derives a construction's key from its enum name and uses the key to find its picture. Barrack
 * gives "Construction/Barrack", so renaming an enum value also changes which picture is looked up.
 */
#include "city/buildings/construction_picture.hpp"

#include "ui/kit/basics.hpp"

namespace wk {

std::string ConstructionKey(ConstructionType construction) {
    return std::string(construction.isResHouse ? EnumName(construction.houseType)
                                               : EnumName(construction.buildingType));
}

Sprite ConstructionPicture(ConstructionType construction) {
    return kit::Art("Construction/" + ConstructionKey(construction));
}

Image& AddConstructionWindow(Node& parent, const Placement& placement) {
    Node& window = kit::Picture(parent, "window", placement, "Construction/window").node();
    // Inset by 12 so that the window shows around it; the caller sets the sprite.
    return kit::Picture(window, "ava", at::Fill(12));
}

}  // namespace wk
