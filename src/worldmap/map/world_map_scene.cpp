/*
 * Lists the steps that make up the world map scene and strews its wasteland. AddGround first
 * gathers the places of the markers, then goes through a square grid of cells and scatters decals
 * and props wherever no marker is near. All its draws come from one generator with a fixed seed,
 * so the result hangs on the order of the draws as well as on the map data.
 */
#include "worldmap/map/world_map_scene.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "city/scene/scenery.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/random.hpp"
#include "engine/serial/json_fields.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "ui/kit/layers.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "worldmap/map/camera_world_map.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/ui_canvas_world_map.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/zombie_spot/infor_zombie_panel.hpp"

namespace wk {
namespace {

// Also the camera's background, so it fills whatever the strewn pieces leave bare.
constexpr Color kSand = Color::Hex(0xF0C679);
// The same wasteland as outside the city's wall, strewn a few pieces a cell, out to where the markers end.
constexpr int kStrewnCells = 6;
constexpr float kCell = ObjectOnMapInfor::kSquareSize;
constexpr std::array kDecals{"crack", "grit", "tuft", "pebbles", "dune", "dune_small", "hollow", "rift", "bones"};
constexpr std::array kProps{"mesa",       "rock",       "cactus", "dead_tree", "boulders",   "scrub",
                            "mesa_small", "rock_small", "snag",   "tyres",     "ruin_house", "cactus_tall"};
constexpr int kDecalsPerCell = 4;
constexpr int kPropsPerCell = 5;
// Kept clear round every marker.
constexpr float kClearing = 5.5f;

// The origin is listed before the map is read, so the middle stays clear even if the read fails.
std::vector<Vec2> MarkerPlaces() {
    std::vector<Vec2> places{{0, 0}};
    ObjectOnMapInfor map;
    // With text that does not parse or does not fit the map's fields, only the origin is returned
    // and the ground is still strewn.
    if (const auto json = Json::Parse(Resources::LoadText("Data/Objects WorldMap")); !json || !FromJson(*json, map))
        return places;
    for (const ObjectsInSquare& square : map.listSquares)
        for (const auto* list :
             {&square.listZombies, &square.listPlayerBuildings, &square.listRescue, &square.listHuntZombie})
            for (const ObjectInMap& object : *list) places.push_back(WorldMapControl::ToWorld(object.coord));
    return places;
}

template <std::size_t N>
const char* Pick(Rng& rng, const std::array<const char*, N>& names) {
    // Relies on Range leaving out its upper end: the nine decals need indices 0 to 8.
    return names[static_cast<std::size_t>(rng.Range(0, static_cast<int>(N)))];
}

void AddCamera(Node& root) {
    Node& node = root.AddChild("Camera");
    node.Add<CameraWorldMap>();
    // GetOrAdd takes a Camera already on the node, if there is one, rather than adding a second.
    node.GetOrAdd<Camera>().background = kSand;
}

// The same pieces on every visit: a private draw, so that the run's own chance is untouched.
void AddGround(Node& root) {
    Node& ground = root.AddChild("ground");
    const std::vector<Vec2> markers = MarkerPlaces();
    // Checks every marker, not just those of the cell being strewn, as a marker near an edge also
    // clears ground next door.
    const auto isClear = [&markers](Vec2 at) {
        return std::ranges::none_of(markers, [at](Vec2 marker) { return Distance(marker, at) < kClearing; });
    };
    // Places, rejected places and pictures all draw from this in turn, so a change to a count, a
    // name list or one marker can shift everything strewn after it.
    Rng rng(1);
    // Runs from -6 to 6 both ways: 169 cells with 4 decals and 5 props each, 1521 pieces in all.
    for (int i = -kStrewnCells; i <= kStrewnCells; ++i) {
        for (int j = -kStrewnCells; j <= kStrewnCells; ++j) {
            const Vec2 center{ToFloat(i) * kCell, ToFloat(j) * kCell};
            const auto spot = [&] {
                // Draws until a place is clear, so each cell must keep some ground at least
                // kClearing away from every marker for this to end.
                for (;;) {
                    const Vec2 offset{rng.Range(-kCell / 2, kCell / 2), rng.Range(-kCell / 2, kCell / 2)};
                    if (isClear(center + offset)) return center + offset;
                }
            };
            for (int n = 0; n < kDecalsPerCell; ++n) {
                SpriteRenderer& decal =
                    scenery::AddStanding(ground, "decal", spot(), scenery::Picture(Pick(rng, kDecals)));
                decal.sorting = OnLayer(Layer::Ground);
            }
            for (int n = 0; n < kPropsPerCell; ++n) {
                const Vec2 at = spot();
                scenery::AddStanding(ground, "prop", at, scenery::Picture(Pick(rng, kProps)));
            }
        }
    }
}

}  // namespace

SceneDefinition WorldMapScene() {
    SceneDefinition scene{Index(SceneName::WorldMap), "WorldMap", {}};
    scene.steps.push_back(AddCamera);
    scene.steps.push_back(AddGround);
    scene.steps.push_back(Step<WorldMapControl>("WorldMapControl"));
    scene.steps.push_back(Step<SearchWorldMapPanel>("SearchWorldMapPanel"));
    // Before the map's own buttons, so that the back key closes a panel before it leaves the map.
    scene.steps.push_back(Step<FullSizePanelManager>("Panels"));
    // A tapped zombie spot opens this panel through its Instance, so the scene has to include it.
    scene.steps.push_back(PanelStep<InforZombiePanel>("InforZombiePanel"));
    scene.steps.push_back(Step<UICanvas1WorldMap>("UICanvas1WorldMap"));
    return scene;
}

}  // namespace wk
