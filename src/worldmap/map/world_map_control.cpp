/*
 * Fills the world map one cell at a time from a JSON description. A cell's markers are spawned
 * when a search asks for a position in it or the camera rests there, and listLoadedSquare keeps it
 * from being filled twice. Markers hang under one parent per kind, where the Get methods look them
 * up by order. On start the camera first goes to whatever the scene was opened for; the zombie
 * pictures are cut from their sheets later, once the asset bundle is ready.
 */
#include "worldmap/map/world_map_control.hpp"

#include <fmt/format.h>

#include "city/camera/camera_controller.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/random.hpp"
#include "engine/input/pointer.hpp"
#include "engine/serial/json_fields.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "ui/kit/kit.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/world_map_markers.hpp"
#include "worldmap/signals/signal_dialog.hpp"

namespace wk {
namespace {

constexpr std::string_view kMapPath = "Data/Objects WorldMap";
constexpr float kBuildingSpread = 2;  // each way, in world units, drawn anew on every visit
constexpr float kCitySpread = 1;
// A camera that has not moved for this long has come to rest.
constexpr int kRestFrames = 6;
// Of a spot's sheet: the back view first, then the front.
constexpr int kIdleFrames = 10;

// A coordinate of 100 with a spread of 2 ends up between 98 and 102, drawn separately for x and y.
Vec2 Spread(MapCoord coord, float spread) {
    return {coord.x + Random::Range(-spread, spread), coord.y + Random::Range(-spread, spread)};
}

// Walks the children of one kind's parent and compares the given field. The result is null when
// the order is unknown or its cell has not been loaded, so callers must allow for that.
template <class Marker>
Marker* Find(const Ref<Node>& parent, int order, int Marker::* field) {
    for (Node* child : parent->Children())
        if (Marker* marker = child->Get<Marker>(); marker && marker->*field == order) return marker;
    return nullptr;
}

template <class Marker>
Marker& Spawn(const Ref<Node>& parent, std::string_view kind, int order, Vec2 at) {
    Node& node = parent->AddChild(fmt::format("{}{}", kind, order));
    // Placed before the marker is added, so the component already stands in its final position
    // when it comes to life.
    node.SetLocalPosition(at);
    return node.Add<Marker>();
}

}  // namespace

void WorldMapControl::OnBuild() {
    colorZombieText = {kWhite, palette::kGreen, palette::kRed};
    zombieTrans = node().AddChild("zombieTrans");
    playerBuildingTrans = node().AddChild("playerBuildingTrans");
    rescueBuildingTrans = node().AddChild("rescueBuildingTrans");
    huntZombieBuildingTrans = node().AddChild("huntZombieBuildingTrans");
    userBuilding = node().AddChild("userBuilding").Add<UserBuildingWorldMapManager>();
}

void WorldMapControl::OnCreate() {
    const std::optional<Json> json = Json::Parse(Resources::LoadText(kMapPath));
    // A failed read is only logged, and the scene carries on with what mapInfor holds.
    if (!json || !FromJson(*json, mapInfor)) DebugManager::Log("The world map could not be read");
    protect0 = Resources::LoadSprites("Textures/WorldMap/protect0");
    protect1 = Resources::LoadSprites("Textures/WorldMap/protect1");
    // The order matters: CheckAndLoadSquare adds the origin's cell to the list, and going through
    // the list after that would spawn its markers twice.
    LoadAllLoadedSquare();
    CheckAndLoadSquare({});
}

void WorldMapControl::OnStart() { Start(StartIE()); }

Vec2 WorldMapControl::GetSquareCenter(Vec2 position) {
    return ToWorld(ObjectOnMapInfor::GetSquareCenter({position.x, position.y}));
}

// Any position within a cell is reduced to the cell's centre, which serves as its key. A centre
// absent from the map data spawns nothing and is not recorded as loaded.
void WorldMapControl::CheckAndLoadSquare(Vec2 position) {
    const MapCoord center = ObjectOnMapInfor::GetSquareCenter({position.x, position.y});
    if (std::ranges::find(listLoadedSquare, center) != listLoadedSquare.end()) return;
    const auto square = std::ranges::find(mapInfor.listSquares, center, &ObjectsInSquare::centerPoint);
    if (square == mapInfor.listSquares.end()) return;
    LoadObjectsOfSquare(*square);
    listLoadedSquare.push_back(center);
}

// Spawns markers for the cells already on the list without consulting or changing their loaded
// state, so calling it again would double them.
void WorldMapControl::LoadAllLoadedSquare() {
    for (const MapCoord center : listLoadedSquare) {
        const auto square = std::ranges::find(mapInfor.listSquares, center, &ObjectsInSquare::centerPoint);
        if (square != mapInfor.listSquares.end()) LoadObjectsOfSquare(*square);
    }
}

void WorldMapControl::LoadObjectsOfSquare(const ObjectsInSquare& square) {
    for (const ObjectInMap& object : square.listZombies) SpawnZombie(object);
    for (const ObjectInMap& object : square.listPlayerBuildings) SpawnPlayerBuilding(object);
    for (const ObjectInMap& object : square.listRescue) SpawnRescueBuilding(object);
    for (const ObjectInMap& object : square.listHuntZombie) SpawnHuntZombieBuilding(object);
}

void WorldMapControl::SpawnZombie(const ObjectInMap& object) {
    Spawn<ZombieWorldMap>(zombieTrans, "zombie", object.order, Spread(object.coord, kBuildingSpread))
        .Setup(object.order);
}

void WorldMapControl::SpawnPlayerBuilding(const ObjectInMap& object) {
    Spawn<OtherBuildingWorldMapManager>(playerBuildingTrans, "city", object.order, Spread(object.coord, kCitySpread))
        .Setup(object.order);
}

void WorldMapControl::SpawnRescueBuilding(const ObjectInMap& object) {
    Spawn<RescueBuildingWorldMapManager>(rescueBuildingTrans, "rescue", object.order,
                                         Spread(object.coord, kBuildingSpread))
        .Setup(object.order);
}

void WorldMapControl::SpawnHuntZombieBuilding(const ObjectInMap& object) {
    Spawn<HuntZombieWorldMapManager>(huntZombieBuildingTrans, "hunt", object.order,
                                     Spread(object.coord, kBuildingSpread))
        .Setup(object.order);
}

ZombieWorldMap* WorldMapControl::GetZombieTrans(int order) const {
    return Find(zombieTrans, order, &ZombieWorldMap::orderNumber);
}
OtherBuildingWorldMapManager* WorldMapControl::GetPlayerBuildingTrans(int idOrder) const {
    return Find(playerBuildingTrans, idOrder, &OtherBuildingWorldMapManager::idOrder);
}
RescueBuildingWorldMapManager* WorldMapControl::GetRescueBuildingTrans(int order) const {
    return Find(rescueBuildingTrans, order, &RescueBuildingWorldMapManager::orderNumber);
}
HuntZombieWorldMapManager* WorldMapControl::GetHuntZombieBuildingTrans(int order) const {
    return Find(huntZombieBuildingTrans, order, &HuntZombieWorldMapManager::orderNumber);
}

Task WorldMapControl::StartIE() {
    // Done ahead of the wait, so the camera's move is not held up by the bundle.
    FocusAsked();
    co_await Until([] { return LoadAssetBundleSource::CheckReady(SceneName::WorldMap); });
    LoadZombieSource();
}

// What the caller asked to see, before anything else moves the camera.
void WorldMapControl::FocusAsked() {
    const std::string_view reason = LoadSceneManager::ReasonLoadScene;
    SearchWorldMapPanel& search = *SearchWorldMapPanel::Instance;
    if (reason == FocusZombieRS) search.SearchZombie(orderObjRS);
    if (reason == FocusRescueRS) search.SearchRescueBuilding(orderObjRS);
    if (reason == FocusPvPRS) search.SearchHuntZombieBuilding(orderObjRS);
    if (reason == FocusPlayerBuildingRS) search.SearchPlayerBuilding(orderObjRS);
    // A signal brings its own order and type, so orderObjRS plays no part in that case. With no
    // signal selected the camera is left where it is.
    const auto& picked = Dialog::SignalDialogI->selectingSignal;
    if (reason == GoToSignalRS && picked) search.SearchSignal(picked->data->orderOnMap, picked->data->type);
}

void WorldMapControl::LoadZombieSource() {
    for (int kind = 0; kind < kZombieKinds; ++kind) {
        const std::vector<Sprite> sheet = SceneAssetBundleLoader::GetSpriteSheet(
            packs::kZombieMap, fmt::format("Assets/Textures/Battle/Zombie_map/spot{}.png", kind));
        // Copies up to ten frames and stops early at the end of the sheet: one of 14 gives frames
        // 0 to 9 and then 10 to 13, and an empty one gives two empty lists.
        const auto frames = [&sheet](int first) {
            std::vector<Sprite> part;
            for (int frame = first; frame < first + kIdleFrames && frame < std::ssize(sheet); ++frame)
                part.push_back(sheet[static_cast<std::size_t>(frame)]);
            return part;
        };
        idleTopBotZombie[kind] = frames(0);
        idleLeftBotZombie[kind] = frames(kIdleFrames);
    }
    // Raised only after the last kind, so the flag means that both lists of every kind have been
    // assigned.
    isLoadZombieSourceDone = true;
}

// The markers of a cell are made only when the camera comes to rest in it.
void WorldMapControl::OnLateUpdate() {
    if (!CameraController::mainCamera) return;
    const Vec2 position = CameraController::mainCamera->node().WorldPosition();
    // Any movement restarts the count, so cells merely crossed during a pan are not loaded.
    if (position != lastCameraPosition) {
        lastCameraPosition = position;
        stillFrames = 0;
        return;
    }
    // Equality makes this happen once per rest: the sixth still frame loads the cell, and the
    // seventh and later ones only count on until the camera moves again.
    if (++stillFrames == kRestFrames) CheckAndLoadSquare(position);
}

}  // namespace wk
