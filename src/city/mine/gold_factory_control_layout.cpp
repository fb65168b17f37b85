/*
 * Builds the node tree of one mine slot: the building with its click area in the world, and a
 * canvas that carries the level plate, the status bar, the product bubble and the money effects.
 * OnBuild makes the canvas before it calls the other builders, because they hang their signs on it
 * and leave the parts in the class's Refs. Letters go on nested canvases with a sorting of their
 * own, so they are drawn over the signs. The price sign is not part of this tree until ShowPrice
 * adds it.
 */
#include "city/mine/anim_factory.hpp"
#include "city/mine/gold_factory_control.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/render/picking.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "ui/kit/kit.hpp"
#include "ui/money/money_up.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {
namespace {

// Every factory's signs are drawn first, and then all their letters: a few draw calls, however many factories there
// are.
constexpr Sorting kSigns = OnLayer(Layer::WorldOverlay, 0);
constexpr Sorting kLetters = OnLayer(Layer::WorldOverlay, 1);
// Gains are drawn last, so a rising sum passes over the signs and letters of neighbouring
// factories as well.
constexpr Sorting kGains = OnLayer(Layer::WorldOverlay, 2);

// The new node fills its parent and stays its child, so it keeps its place on the sign while its
// nested canvas is drawn in another sorting.
Node& Raised(Node& parent, std::string name, Sorting sorting) {
    return parent.AddChild(std::move(name), at::Fill()).Add<Canvas>(Canvas::Kind::Nested, sorting).node();
}

Node& LettersOn(Node& sign) { return Raised(sign, "letters", kLetters); }

// Both gauges are whole pictures cut off by their fill, which grows from the left edge.
Image& Gauge(Node& parent, std::string name, float y, std::string_view picture) {
    Image& gauge = kit::Picture(parent, std::move(name), at::Centre(0, y), picture);
    gauge.fill = Fill::FromLeft;
    return gauge;
}

}  // namespace

void GoldFactoryControl::OnBuild() {
    worldSpace = node().AddChild("worldSpace");
    Node& building = node().AddChild("buildingBtn");
    posBuilding = building.Add<SpriteRenderer>(AnimFactoryAbtract::BuildingSprite(tier));
    // Six corners follow the shape of the building, so that a click on an empty corner of the
    // picture does not count.
    building.Add<HitArea>(
        std::vector<Vec2>{{0, -1.1f}, {2, -0.1f}, {1.7f, 1.6f}, {0, 2.3f}, {-1.7f, 1.6f}, {-2, -0.1f}});
    buildingBtn = building.Add<Click2dItem>();
    animFactory = AnimFactoryAbtract::AddTo(building, tier);

    uICanvas = kit::WorldCanvas(node(), "uICanvas", {}, kSigns);
    BuildLevelPlate();
    BuildStatusBar();
    BuildBubble();
    x2Image = kit::Picture(*uICanvas, "x2Image", at::Centre(60, 236), "Factory/critical");
    moneyUp = Raised(*uICanvas, "moneyUp", kGains).Add<MoneyUp>();
    moneyUp->pos = {Vec2{0, 140}, Vec2{0, 380}};
}

void GoldFactoryControl::BuildLevelPlate() {
    upgradeInformationPanel =
        kit::Picture(*uICanvas, "upgradeInformationPanel", at::Centre(0, 4), "Factory/plate").node();
    Node& letters = LettersOn(*upgradeInformationPanel);
    nameText = kit::Words(letters, "nameText", at::Centre(0, 42, 310, 42), kit::Ink(32).Tinted(palette::kGold));
    for (int kind = 0; kind < kFactoryUpgradeCount; ++kind) {
        // The four levels stand in two columns and two rows: kind 0 is at (-58, 0), kind 1 at
        // (108, 0), kind 2 at (-58, -40) and kind 3 at (108, -40).
        const Placement cell = at::Centre(kind % 2 == 0 ? -58 : 108, kind < 2 ? 0 : -40, 124, 40);
        levelUpgradeText[kind] = kit::Words(letters, "levelUpgradeText", cell, kit::Ink(30).Tinted(kWhite).Left());
    }
}

void GoldFactoryControl::BuildStatusBar() {
    statusBar = kit::Picture(*uICanvas, "statusBar", at::Centre(20, -110), "Factory/gauge").node();
    capacityProgressImage = Gauge(*statusBar, "capacityProgressImage", -20, "Factory/gauge_store");
    productProgressImage = Gauge(*statusBar, "productProgressImage", 10, "Factory/gauge_cycle");
}

void GoldFactoryControl::BuildBubble() {
    // It swings about the tip of its tail.
    productCapacityObj = kit::IconButton(*uICanvas, "productCapacityObj",
                                         at::Centre(-108, tier == 0 ? 96 : 130).Pivot(0.5f, 0), "Factory/bubble");
    productCapacityObj->SetTouchMargin(14);
    Node& bubble = productCapacityObj->node();
    // Index 0 is gold and index 1 is diamonds; ArrangeProducts unpacks the array in this order.
    productContainerObj[0] = kit::Picture(bubble, "gold", at::Centre(0, 12), "Factory/coin").node();
    productContainerObj[1] = kit::Picture(bubble, "diamond", at::Centre(0, 12), "Factory/gem").node();
    diamondText =
        kit::Label(LettersOn(*productContainerObj[1]), "amount", at::Centre(0, -36, 150, 60), kit::Outlined(48));
    fullImage = kit::Picture(bubble, "fullImage", at::Top(0, -2), "Factory/full").node();
    kit::Words(LettersOn(*fullImage), "label", at::Fill(6, 0, 6, 0), kit::Ink(32).Tinted(kWhite),
               {"gold mine upgrade", "full"});
}

// One product fills the bubble; two share it.
void GoldFactoryControl::ArrangeProducts() const {
    const auto& [gold, diamond] = productContainerObj;
    // It reads which products are active now, so it has to run after they have been switched on or
    // off.
    const bool isShared = gold->IsActive() && diamond->IsActive();
    gold->placement.position = isShared ? Vec2{-16, 26} : Vec2{0, 12};
    diamond->placement.position = isShared ? Vec2{22, 2} : Vec2{0, 14};
    // The scale is set in both cases, so a product that was shrunk to share the bubble is full
    // size again once it is alone.
    for (const Ref<Node>& product : productContainerObj) product->SetScale(isShared ? 0.76f : 1);
}

void GoldFactoryControl::ShowPrice(const Number& price) {
    priceFactory = kit::Picture(*uICanvas, "priceFactory", at::Centre(0, -133), "Factory/price").node();
    kit::Label(LettersOn(*priceFactory), "price", at::Fill(74, 4, 14, 4), kit::Outlined(46), price.DisplayNumber());
}

}  // namespace wk
