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
#include "engine/assets/resources.hpp"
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

// The three wastelands, by the bosses they bring: sand and cactus, a ruined road, and the poisoned fields. Each has
// its sky, what lies flat on its ground, what stands along the edges of the field, and what rises on the far side of
// the horde. Names are looked up among the field's own pictures first, then the city's.
struct Wasteland {
    Color sky;
    Color lightGround, darkGround;
    std::array<const char*, 8> decals;
    std::array<const char*, 8> edges;
    std::array<const char*, 5> horizon;
};
constexpr std::array<Wasteland, MapBattleFieldControl::kMaps> kWastelands{{
    {Color::Hex(0xF0C679),
     Color::Hex(0xFFF1C8),
     Color::Hex(0xB07A3A),
     {"crack", "grit", "dune", "pebbles", "crater", "tracks", "hollow", "scorch"},
     {"cactus", "rock", "hedgehog", "cactus_tall", "boulders", "scrub", "tank_wreck", "rubble"},
     {"mesa", "mesa_small", "mesa_range", "boulders", "cactus_tall"}},
    {Color::Hex(0xD9B47A),
     Color::Hex(0xF4E2BC),
     Color::Hex(0x7E6A58),
     {"crack", "rift", "grit", "hollow", "tracks", "crater", "scorch", "pebbles"},
     {"wreck_red", "barrier", "tyres", "rubble", "car_wreck", "hedgehog", "wreck_blue", "ruin_wall"},
     {"ruin_house", "ruin_block", "bus", "ruin_wall", "pole"}},
    {Color::Hex(0xB7B27A),
     Color::Hex(0xE4E6B0),
     Color::Hex(0x586238),
     {"bones", "crack", "mire", "tuft", "stains", "puddle", "moss", "scorch"},
     {"toxic_barrels", "graves", "dead_tree", "spikes", "snag", "fence", "warning", "rubble"},
     {"dead_tree", "ruin_block", "graves", "snag", "toxic_pool"}},
}};
// What the town keeps behind its wall, at the sides, clear of the slots and the panels' buttons.
constexpr std::array<const char*, 4> kTownSide{"sandbag_wall", "ammo_crates", "barrels", "sandbags"};
constexpr float kTownSideBottom = -7;  // below, the panels' buttons stand

// The field as the camera sees it at rest is about 12.4 wide; the zombies walk all of that, so standing things keep to
// its very edges, and further out for a camera pulled back.
constexpr float kEdgeNear = 5.9f;
constexpr float kEdgeFar = 9.5f;
constexpr float kEdgeStep = 2.4f;
constexpr float kHorizonY = 19;  // past where the horde comes in
constexpr float kFieldTop = 28;
constexpr float kFieldBottom = -16;
constexpr float kPatchStep = 4.5f;
constexpr int kDecals = 56;
constexpr float kDecalHalfWidth = 8;

void AddCamera(Node& root) {
    Node& node = root.AddChild("Camera");
    node.Add<TouchCamera>().followFactor = 0;
    node.Add<CameraBattleField>();
}

Sprite FieldPicture(std::string_view name) {
    const std::string own = "Textures/Battle/Field/" + std::string(name);
    if (Sprite sprite = Resources::FindSprite(own)) return sprite;
    return scenery::Picture(name);
}

// Dealt like cards, so that nothing stands twice before every piece has stood once.
template <std::size_t N>
class Deck {
public:
    explicit Deck(const std::array<const char*, N>& names) : names(names) {}
    const char* Deal(Rng& rng) {
        if (left == 0) left = N;
        std::swap(names[static_cast<std::size_t>(rng.Range(0, static_cast<int>(left)))], names[left - 1]);
        return names[--left];
    }

private:
    std::array<const char*, N> names;
    std::size_t left = 0;
};

SpriteRenderer& AddFlat(Node& parent, Vec2 at, Sprite sprite, int order) {
    auto& flat = scenery::AddStanding(parent, "decal", at, std::move(sprite));
    flat.sorting = OnLayer(Layer::Ground, order);
    return flat;
}

void AddStanding(Node& parent, Rng& rng, Vec2 at, const char* name, float scale) {
    auto& prop = scenery::AddStanding(parent, "prop", at, FieldPicture(name));
    // Mirrored now and then, so that a row of the same few pieces does not read as a pattern.
    const float mirror = rng.Range(0, 3) == 0 ? -1.0f : 1.0f;
    prop.node().scale = {mirror * scale, scale};
}

void AddVariant(Node& parent, int map) {
    const Wasteland& land = kWastelands[static_cast<std::size_t>(map)];
    Node& variant = parent.AddChild("map " + std::to_string(map));
    Rng rng(static_cast<std::uint64_t>(map) + 7);

    // The ground: broad lighter and darker patches, staggered so that no two rows line up.
    int row = 0;
    for (float y = kFieldBottom; y < kFieldTop; y += kPatchStep, ++row)
        for (float x = -kEdgeFar - (row % 2) * kPatchStep / 2; x < kEdgeFar; x += kPatchStep * 1.2f) {
            const bool isLight = rng.Range(0, 2) == 0;
            auto& patch = AddFlat(variant, {x + rng.Range(-1.0f, 1.0f), y + rng.Range(-1.0f, 1.0f)},
                                  FieldPicture(isLight ? "ground_light" : "ground_dark"), -2);
            patch.color = isLight ? land.lightGround : land.darkGround;
            patch.node().SetScale(rng.Range(0.6f, 1.0f));
        }
    Deck decals(land.decals);
    for (int i = 0; i < kDecals; ++i) {
        const Vec2 at{rng.Range(-kDecalHalfWidth, kDecalHalfWidth),
                      rng.Range(WallBattleFieldControl::kWallY, kFieldTop)};
        AddFlat(variant, at, FieldPicture(decals.Deal(rng)), -1).node().SetScale(rng.Range(0.8f, 1.3f));
    }

    // The edges, near and far, on both sides.
    Deck edges(land.edges);
    for (const float side : {-1.0f, 1.0f})
        for (float y = WallBattleFieldControl::kWallY + 2.2f; y < kFieldTop; y += kEdgeStep) {
            AddStanding(variant, rng, {side * rng.Range(kEdgeNear, kEdgeNear + 1.2f), y + rng.Range(-0.6f, 0.6f)},
                        edges.Deal(rng), rng.Range(1.1f, 1.4f));
            AddStanding(variant, rng, {side * rng.Range(kEdgeNear + 1.8f, kEdgeFar), y + rng.Range(0.4f, 1.6f)},
                        edges.Deal(rng), rng.Range(1.2f, 1.6f));
        }
    // Beyond the horde, where the camera looks at the start.
    Deck horizon(land.horizon);
    for (float x = -kEdgeFar + 1; x < kEdgeFar; x += 2.6f)
        AddStanding(variant, rng, {x + rng.Range(-0.6f, 0.6f), rng.Range(kHorizonY, kHorizonY + 6)}, horizon.Deal(rng),
                    rng.Range(1.0f, 1.5f));
    // Behind the wall.
    Deck town(kTownSide);
    for (const float side : {-1.0f, 1.0f})
        for (float y = WallBattleFieldControl::kWallY - 1.8f; y > kTownSideBottom; y -= 2.4f)
            AddStanding(variant, rng, {side * rng.Range(5.0f, 6.4f), y}, town.Deal(rng), rng.Range(1.1f, 1.4f));
    for (int i = 0; i < 6; ++i)
        AddFlat(variant, {rng.Range(-4.0f, 4.0f), rng.Range(kFieldBottom, WallBattleFieldControl::kWallY - 1)},
                FieldPicture("tracks"), -1);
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
