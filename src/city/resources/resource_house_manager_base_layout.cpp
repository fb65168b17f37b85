/*
 * Assembles a house's node tree at its plot: the building's sprite, a canvas above it for the
 * warning and the purchase effect, and spinning blades if it is a turbine. The blades read the
 * house's remaining time and colour every frame, so nothing has to notify them.
 */
#include <fmt/format.h>

#include "city/buildings/map_sprite.hpp"
#include "city/resources/resource_house_manager_base.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/kit.hpp"
#include "ui/money/money_up.hpp"

namespace wk {
namespace {

// The barriers from this one on lie along the other wall.
constexpr int kFirstMirroredBarrier = 2;

// Turns briskly while the turbine has a charge, and idles without one.
class Rotor : public Component {
public:
    explicit Rotor(ResourceHouseManagerBase& turbine) : turbine(turbine) {}

private:
    static constexpr float kBrisk = 130;  // degrees a second
    static constexpr float kIdle = 12;

    void OnBuild() override {
        blades = node().Add<SpriteRenderer>(scenery::Picture("Houses/rotor"), turbine->body->renderer->sorting);
    }

    void OnLateUpdate() override {
        // The remaining time is zero until the house is set up, so the blades idle until then too.
        const float speed = turbine->resourceTime > 0 ? kBrisk : kIdle;
        // The remainder keeps the angle within one turn, so that it doesn't grow and lose float
        // precision. At 130 degrees a second a turn takes about 2.8 seconds, when idle 30.
        node().rotation = std::fmod(node().rotation - speed * Time::RealDelta(), 360.0f);
        blades->color = turbine->body->renderer->color;  // it fades in with the mast
    }

    Ref<ResourceHouseManagerBase> turbine;
    Ref<SpriteRenderer> blades;
};

}  // namespace

void ResourceHouseManagerBase::OnBuild() {
    // Throws if the map has no plot for this `order`.
    const Vec2 plot = CityMap::HousePlots(houseType).at(order);
    node().SetLocalPosition(plot);
    const int depth = Master::OrderOnMap(plot);
    const auto [footprint, height] = CityMap::BulkOf(houseType);

    const Sprite picture = scenery::Picture(fmt::format("Houses/{}", EnumName(houseType)));
    body = node().AddChild("body").Add<MapSprite>(picture, footprint, height);
    body->SetSorting(OnLayer(Layer::World, depth));
    // Barriers 0 and 1 keep the picture as drawn; from 2 on it is mirrored.
    body->renderer->flipX = houseType == ResourceHouseType::Barrier && order >= kFirstMirroredBarrier;
    if (houseType == ResourceHouseType::Turbine) {
        Node& hub = body->node().AddChild("hub", at::Centre(-0.34f, 2.36f));
        // The squeeze sits on the parent and the rotation on the child, so the blades turn inside
        // a fixed narrow ellipse instead of the squeeze turning with them.
        hub.scale = {0.85f, 1};
        // Comes after SetSorting, because the rotor takes over the body's sorting.
        hub.AddChild("rotor").Add<Rotor>(*this);
    }

    Node& canvas = kit::WorldCanvas(node(), "canvas", {}, OnLayer(Layer::WorldOverlay, depth));
    inforHouse = canvas.AddChild("inforHouse", at::Centre(0, height * 0.7f));
    // A child of inforHouse, so it can be seen just while that is active. The purchase effect
    // hangs on the canvas itself and does not depend on it.
    warningImage = kit::IconButton(*inforHouse, "warningImage", at::Centre(0, 90, 160, 180),
                                   fmt::format("Resource/{}_warning", EnumName(ResourceOf(houseType))));
    moneyUp = canvas.AddChild("moneyUp", at::Centre(0, height * 0.7f)).Add<MoneyUp>();
}

}  // namespace wk
