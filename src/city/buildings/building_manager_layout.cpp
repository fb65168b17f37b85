/*
 * Builds the node tree of one city building: the plot, the tappable body, and a canvas that
 * carries the icon and the name plate. Place, footprint and height come from CityMap by `twType`,
 * so the parts are laid out from the same figures. The icon and the plate start inactive, and the
 * building is switched off until a later setup shows it.
 */
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_picture.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

ParticleStyle Sparkles() {
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 4,
            .loops = true,
            .shape = EmitterShape::Ring,
            .area = {170, 170},
            .lifetime = 0.8f,
            .size = {36, 60},
            .colors = {palette::kGold, kWhite},
            .sizeOverLife = {0, 1, 0}};
}

}  // namespace

void BuildingManager::OnBuild() {
    const auto [footprint, height] = CityMap::BulkOf(twType);
    node().SetLocalPosition(CityMap::BuildingPlot(twType));
    // The order is computed from the node's position, so the position must be set first. Body and
    // canvas share the result.
    const Sorting sorting = OnLayer(Layer::World, Master::OrderOnMap(node().LocalPosition()));

    ground = node().AddChild("ground");
    // These two stand on the lawn.
    if (twType != BuildingType::MainBuilding && twType != BuildingType::Event)
        ground->Add<SpriteRenderer>(scenery::Picture("Buildings/plot"), OnLayer(Layer::Ground));
    const Sprite picture = scenery::Picture("Buildings/" + ConstructionKey(twType));
    body = node().AddChild("body").Add<MapSprite>(picture, footprint, height);
    body->SetSorting(sorting);

    inforTws = kit::WorldCanvas(node(), "canvas", {}, sorting).AddChild("inforTws");
    // The pivot is at the icon's foot, which lies 70 below the building's top: at height 300 it is
    // at 230.
    iconTw =
        kit::IconButton(*inforTws, "iconTw", at::Centre(0, height - 70, 160, 190).Pivot(0.5f, 0), "City/notice_bubble");
    iconSwing = iconTw->node().Add<SwingingIcon>();
    iconTw->node().AddChild("sparkles", at::Top(0, -80)).Add<ParticleSystem>(Sparkles());
    // A footprint of 400 gives -190, ten above the front corner of the block.
    nameTw = inforTws->AddChild("nameTw", at::Centre(0, 10 - footprint / 2)).Add<NamePlate>();
    // Its own nested canvas lifts the plate to the overlay layer, while the icon keeps the
    // building's order.
    nameTw->node().Add<Canvas>(Canvas::Kind::Nested, OnLayer(Layer::WorldOverlay));

    iconTw->SetActive(false);
    nameTw->SetActive(false);
    ShowBuilding(false);
    // Now, so that it is there for whichever panel is created first.
    InitNote();
}

}  // namespace wk
