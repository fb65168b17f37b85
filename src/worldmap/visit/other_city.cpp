/*
 * Draws a visited city from that player's record, in two passes. OnBuild lays out the walls, a
 * node for each construction and the empty places of the mine, with the name plates hidden because
 * no record is known yet. OtherCity then waits for OnMapDataReady, and Show hands the same
 * PlayerMapData to the buildings, the houses and the mine. The factories that the mine has placed
 * decide last whether the third land opens.
 */
#include "worldmap/visit/other_city.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "city/buildings/building_data_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/buildings/construction_picture.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/scenery.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "engine/canvas/canvas.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/kit.hpp"
#include "worldmap/visit/other_user_map_control.hpp"

namespace wk {
namespace {

// MainBuilding must stay first: OtherCity::OnBuild takes buildings.front() as mainBuilding, whose
// taps drive the steal.
constexpr std::array kBuildings{BuildingType::MainBuilding, BuildingType::Barrack, BuildingType::TechCenter,
                                BuildingType::Survivor,     BuildingType::Benefit, BuildingType::Gift};

Sorting OnMap(Vec2 worldPosition) { return OnLayer(Layer::World, Master::OrderOnMap(worldPosition)); }

// A plate under the construction, over everything on the map.
Ref<NamePlate> AddPlate(Node& owner, float below, Ref<Node>& canvas) {
    // The canvas goes back through the reference and stays hidden until SetInforHouse has a name
    // to show. The plate drops by half the footprint: a footprint of 200 puts it at 10 - 100 =
    // -90.
    canvas = kit::WorldCanvas(owner, "canvas", {}, OnLayer(Layer::WorldOverlay));
    NamePlate& plate = canvas->AddChild("nameTextBg", at::Centre(0, 10 - below / 2)).Add<NamePlate>();
    plate.node().Add<Canvas>(Canvas::Kind::Nested, OnLayer(Layer::WorldOverlay));
    canvas->SetActive(false);
    return plate;
}

// The record counts upgrades from zero and the label counts levels from one, so 0 upgrades is
// labelled as level 1.
std::string Labelled(ConstructionType construction, int upgrades) {
    return fmt::format("{} ({})", ConstructionManager::NameConstruction(construction),
                       ConstructionManager::LevelWord(upgrades + 1));
}

}  // namespace

void BuildingOtherPlayerControl::OnBuild() {
    const auto [footprint, height] = CityMap::BulkOf(buildingType);
    node().SetLocalPosition(CityMap::BuildingPlot(buildingType));
    // The main building gets this node too, only without a plot picture, so `ground` is set for
    // every type.
    ground = node().AddChild("ground");
    if (buildingType != BuildingType::MainBuilding)
        ground->Add<SpriteRenderer>(scenery::Picture("Buildings/plot"), OnLayer(Layer::Ground));
    body = node().AddChild("body").Add<MapSprite>(scenery::Picture("Buildings/" + ConstructionKey(buildingType)),
                                                  footprint, height);
    // A first order taken from the plot; SetInforHouse works it out again from the body's world
    // position.
    body->SetSorting(OnMap(node().LocalPosition()));
    nameTextBg = AddPlate(node(), footprint, canvas);
}

void BuildingOtherPlayerControl::OnCreate() {
    body->OnClick.Add(this, [this] { OnTapInBuilding(); });
}

void BuildingOtherPlayerControl::SetInforHouse(const PlayerMapData& map) {
    // Buildings find their count through this slot, while resource houses use their enum index
    // directly.
    const int slot = BuildingDataManager::GetIndexUpgradeBuilding(buildingType);
    nameTextBg->SetNameText(Labelled(buildingType, map.buildingUpgradeNumber[static_cast<std::size_t>(slot)]));
    body->SetSorting(OnMap(body->node().WorldPosition()));
    canvas->SetActive(true);
}

void ResourceHouseOtherPlayerControl::OnBuild() {
    const auto [footprint, height] = CityMap::BulkOf(houseType);
    // One house stands for the whole type, on the first of its plots.
    node().SetLocalPosition(CityMap::HousePlots(houseType).at(0));
    body = node().AddChild("body").Add<MapSprite>(scenery::Picture(fmt::format("Houses/{}", EnumName(houseType))),
                                                  footprint, height);
    body->SetSorting(OnMap(node().LocalPosition()));
    nameTextBg = AddPlate(node(), footprint, canvas);
}

void ResourceHouseOtherPlayerControl::SetInforHouse(const PlayerMapData& map) {
    nameTextBg->SetNameText(Labelled(houseType, map.resourceHouseUpgradeNumber[Index(houseType)]));
    body->SetSorting(OnMap(body->node().WorldPosition()));
    canvas->SetActive(true);
}

void OtherGoldFactoryControl::OnBuild() {
    Node& body = node().AddChild("building");
    building = body.Add<SpriteRenderer>(AnimFactoryAbtract::BuildingSprite(tier));
    animFactory = AnimFactoryAbtract::AddTo(body, tier);
}

// Needs the sprite and the animation that OnBuild made. The animation sorts one step above its
// building, so a building at order 40 has its moving parts at 41, in front of it.
void OtherGoldFactoryControl::Setup() {
    const int order = Master::OrderOnMap(building->node().WorldPosition());
    building->sorting = OnLayer(Layer::World, order);
    animFactory->SetupAnimOrderInLayer(order + 1);
    animFactory->PlayAnimWorking();
}

void OtherGoldMineControl::OnBuild() {
    listFactory = node().AddChild("listFactory");
    for (const Vec2 place : CityMap::FactorySlots())
        listFactory->AddChild("place" + std::to_string(listFactory->ChildCount()), {.position = place});
}

void OtherGoldMineControl::InitFactories(const std::vector<int>& factoryTiers) {
    // The shorter side sets the limit: 12 tiers for 9 places build 9 factories, 3 tiers build 3,
    // and an empty list builds none.
    const int count = std::min(static_cast<int>(factoryTiers.size()), listFactory->ChildCount());
    for (int i = 0; i < count; ++i) {
        // A tier outside the range is pulled to its nearest end, so -1 builds tier 0.
        const int tier =
            std::clamp(factoryTiers[static_cast<std::size_t>(i)], 0, GoldFactoryDataManager::factoryTierMax);
        Node& place = listFactory->Child(i);
        // Clearing the place first keeps it to one factory if the record is shown again.
        place.DestroyChildren();
        place.AddChild("factory" + std::to_string(i)).Add<OtherGoldFactoryControl>(tier).Setup();
    }
}

int OtherGoldMineControl::FactoryCount() const {
    int count = 0;
    for (const Node* place : listFactory->Children()) count += place->ChildCount() > 0 ? 1 : 0;
    return count;
}

void OtherCity::OnBuild() {
    const auto land = [this](const char* group, bool isShown = true) {
        Node& walls = scenery::AddGroup(node(), group);
        walls.SetActive(isShown);
        return Ref<Node>(walls);
    };
    for (const char* group : {"fixedWall1", "otherObjs1", "fixedWall2", "otherObjs2", "buildingEnvir"}) land(group);
    // The gate and the third land both start hidden, because which of them belongs there depends
    // on a factory count that is known only in Show.
    thirdLandGate = land("addWall2", false);
    for (const char* group : {"wall3", "otherObjs3", "buildingEnvir2"}) thirdLand.push_back(land(group, false));

    Node& constructions = node().AddChild("constructions");
    for (const BuildingType type : kBuildings)
        buildings.push_back(constructions.AddChild(std::string(EnumName(type))).Add<BuildingOtherPlayerControl>(type));
    mainBuilding = buildings.front();
    for (const ResourceHouseType type : kEnumValues<ResourceHouseType>)
        houses.push_back(
            constructions.AddChild(std::string(EnumName(type))).Add<ResourceHouseOtherPlayerControl>(type));
    goldMine = node().AddChild("goldMine").Add<OtherGoldMineControl>();
}

void OtherCity::OnCreate() {
    // The event is static, so subscribing needs no OtherUserMapControl yet; its Instance is read
    // only when the event fires.
    OtherUserMapControl::OnMapDataReady.Add(this, [this] { Show(OtherUserMapControl::Instance->playerData.mapData); });
}

void OtherCity::Show(const PlayerMapData& map) {
    for (const auto& building : buildings) building->SetInforHouse(map);
    for (const auto& house : houses) house->SetInforHouse(map);
    goldMine->InitFactories(map.factoryTiers);
    // Counts the places just filled, so it must follow InitFactories. Exactly kFactoriesForLand3
    // is enough, and the gate is shown only while the land is not.
    const bool isThirdLand = goldMine->FactoryCount() >= WallEnvManager::kFactoriesForLand3;
    thirdLandGate->SetActive(!isThirdLand);
    for (const auto& group : thirdLand) group->SetActive(isThirdLand);
}

}  // namespace wk
