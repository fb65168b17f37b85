#include "battle/field/battle_field_scene.hpp"

#include <array>

#include "battle/drops/item_drop_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/field/camera_battle_field.hpp"
#include "battle/field/map_battle_field_control.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/hud/battle_troops.hpp"
#include "battle/results/result_battle_manager.hpp"
#include "battle/wall/wall_battle_field_control.hpp"
#include "battle/zombies/zombie_battle_field_manager.hpp"
#include "city/buildings/build_construction_control.hpp"
#include "city/scene/scenery.hpp"
#include "engine/core/random.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "ui/kit/layers.hpp"

namespace wk {
namespace {

// Where the zombies come in, just above the top of the view, and how far the line runs across.
constexpr float kSpawnY = 16.5f;
constexpr float kSpawnHalfWidth = 6.5f;
// The camera visits this point to show the horde.
constexpr Vec2 kHordeView{0, 16};

// The three wastelands, by the bosses they bring: sand and cactus, a ruined road, and the poisoned fields.
struct Wasteland {
    Color sky;
    std::array<const char*, 4> decals;
    std::array<const char*, 6> props;
};
constexpr std::array<Wasteland, MapBattleFieldControl::kMaps> kWastelands{{
    {Color::Hex(0xF0C679),
     {"crack", "grit", "dune", "pebbles"},
     {"cactus", "mesa_small", "rock", "cactus_tall", "boulders", "scrub"}},
    {Color::Hex(0xD9B47A),
     {"crack", "rift", "grit", "hollow"},
     {"wreck_red", "tyres", "ruin_house", "rock_small", "ruin_block", "pole"}},
    {Color::Hex(0xB7B27A),
     {"bones", "crack", "hollow", "tuft"},
     {"toxic_barrels", "graves", "dead_tree", "spikes", "snag", "warning"}},
}};
constexpr int kDecals = 26;
constexpr int kProps = 16;
// The props keep off the lane the zombies walk and the ground where the soldiers stand.
constexpr float kLaneHalfWidth = 6;
constexpr Rect kField{{-11, -16}, {11, 26}};

void AddCamera(Node& root) {
    Node& node = root.AddChild("Camera");
    node.Add<TouchCamera>().followFactor = 0;
    node.Add<CameraBattleField>();
}

void AddVariant(Node& parent, int map) {
    const Wasteland& land = kWastelands[static_cast<std::size_t>(map)];
    Node& variant = parent.AddChild("map " + std::to_string(map));
    Rng rng(static_cast<std::uint64_t>(map) + 7);
    for (int i = 0; i < kDecals; ++i) {
        const Vec2 at{rng.Range(kField.min.x, kField.max.x), rng.Range(kField.min.y, kField.max.y)};
        auto& decal = scenery::AddStanding(variant, "decal", at,
                                           scenery::Picture(land.decals[static_cast<std::size_t>(rng.Range(0, 4))]));
        decal.sorting = OnLayer(Layer::Ground);
    }
    for (int i = 0; i < kProps; ++i) {
        const float side = rng.Range(0, 2) == 0 ? -1.0f : 1.0f;
        const Vec2 at{side * rng.Range(kLaneHalfWidth + 0.8f, kField.max.x),
                      rng.Range(WallBattleFieldControl::kWallY + 3, kField.max.y)};
        scenery::AddStanding(variant, "prop", at,
                             scenery::Picture(land.props[static_cast<std::size_t>(rng.Range(0, 6))]));
    }
}

void AddMap(Node& root) {
    Node& node = root.AddChild("MapBattleFieldControl");
    auto& map = node.Add<MapBattleFieldControl>();
    map.listMaps = {std::vector<int>{0, 1, 2, 3, 4, 5, 6}, std::vector<int>{7, 8, 9, 10, 11, 12, 13},
                    std::vector<int>{14, 15, 16, 17, 18, 19}};
    for (int i = 0; i < MapBattleFieldControl::kMaps; ++i)
        map.camColor[static_cast<std::size_t>(i)] = kWastelands[static_cast<std::size_t>(i)].sky;
    map.envirTrans = node.AddChild("envirTrans");
}

// The environment arrives as a step of its own, as a pack would.
void AddEnvironment(Node& root) {
    Node& variants = root.Find("envirTrans")->AddChild("variants");
    for (int i = 0; i < MapBattleFieldControl::kMaps; ++i) AddVariant(variants, i);
}

void AddZombies(Node& root) {
    Node& node = root.AddChild("ZombieBattleFieldManager");
    node.SetLocalPosition(kHordeView);
    auto& zombies = node.Add<ZombieBattleFieldManager>();
    zombies.spawnMinX = -kSpawnHalfWidth;
    zombies.spawnMaxX = kSpawnHalfWidth;
    zombies.a = 0;
    zombies.b = kSpawnY;
    zombies.movementDirection = {0, -1};
}

// The zombies and the interface meet here, so that neither header names the other.
void Connect(Node& root) {
    Node& node = root.AddChild("BattleFieldControl");
    auto& control = node.Add<BattleFieldControl>();
    ZombieBattleFieldManager::OnZombieAmountChanged.Add(&control, [](int) {
        if (BattleFieldUIManager::Instance) BattleFieldUIManager::Instance->UpdateZombieAmountText();
    });
    ZombieBattleFieldManager::OnBossTime.Add(&control, [](int seconds) {
        if (BattleFieldUIManager::Instance) BattleFieldUIManager::Instance->UpdateBossStatusText(seconds);
    });
    ZombieBattleFieldControl::OnClickZombie.Add(&control, [](ZombieBattleFieldControl& zombie) {
        if (BattleFieldUIManager::Instance) BattleFieldUIManager::Instance->ViewZombieProfile(zombie);
    });
}

}  // namespace

SceneDefinition BattleFieldScene() {
    SceneDefinition scene{Index(SceneName::BattleField), "BattleField", {}};
    scene.steps.push_back(AddCamera);
    scene.steps.push_back(AddMap);
    scene.steps.push_back(AddEnvironment);
    scene.steps.push_back(Step<BuildConstructionControl>("BuildConstructionControl"));
    scene.steps.push_back(Step<WallBattleFieldControl>("WallBattleFieldControl"));
    scene.steps.push_back(AddZombies);
    scene.steps.push_back(Step<ItemDropManager>("ItemDropManager"));
    scene.steps.push_back(AddBattleTroops);
    scene.steps.push_back(Step<ResultBattleManager>("ResultBattleManager"));
    scene.steps.push_back(Connect);
    return scene;
}

}  // namespace wk
