/*
 * Builds the node tree shared by the map's markers: a tappable picture in the world, and above it
 * a canvas with the name plate, an optional level badge and the signal image. Everything starts
 * hidden; ShowBody reveals the picture and canvas, while the plate and signal wait for SetName and
 * SetUpSignalOf.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/render/picking.hpp"
#include "ui/kit/kit.hpp"
#include "worldmap/map/object_on_world_map.hpp"

namespace wk {
namespace {

// Every marker's plates are drawn first, and then all their letters: a few draw calls, however many markers there are.
constexpr Sorting kPlates = OnLayer(Layer::WorldOverlay, 0);
constexpr Sorting kLetters = OnLayer(Layer::WorldOverlay, 1);
constexpr float kPlateWidth = 240;
constexpr float kLevelSide = 96;

// Letters sit in a nested canvas of their own, because that is what lets them sort after the
// plates of other markers too.
Node& Raised(Node& parent, std::string name) {
    return parent.AddChild(std::move(name), at::Fill()).Add<Canvas>(Canvas::Kind::Nested, kLetters).node();
}

}  // namespace

void ObjectOnWorldMap::BuildMarker(const Look& look) {
    Node& picture = node().AddChild("body");
    bodyRenderer = picture.Add<SpriteRenderer>(kit::Art("WorldMap/" + look.picture));
    hitArea = picture.Add<HitArea>(look.hitBox);
    body = picture.Add<Click2dItem>();
    bodyRenderer->SetActive(false);

    canvas = kit::WorldCanvas(node(), "canvas", {}, kPlates);
    nameBg = kit::Picture(*canvas, "nameBg", at::Centre(0, look.plateHeight, kPlateWidth, 80), "Kit/pill");
    nameBg->SetActive(false);
    nameText = kit::Label(Raised(nameBg->node(), "letters"), "nameText", at::Fill(20, 0, 20, 0), kit::Outlined(45));
    // With a plateHeight of 200, the name is centred at 200, the badge at 286, and the signal at
    // 280, 150 to the left. Without hasLevel, levelText stays null.
    if (look.hasLevel) {
        Image& badge =
            kit::Picture(*canvas, "levelBg", at::Centre(0, look.plateHeight + 86, kLevelSide, kLevelSide), "Kit/pill");
        levelText = kit::Label(Raised(badge.node(), "letters"), "levelText", at::Fill(8), kit::Outlined(44));
    }
    signalLevelImage = kit::Picture(*canvas, "signalLevelImage", at::Centre(-150, look.plateHeight + 80, 110, 120));
    signalLevelImage->SetActive(false);
    canvas->SetActive(false);
}

}  // namespace wk
