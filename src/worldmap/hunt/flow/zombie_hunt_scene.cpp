#include "worldmap/hunt/flow/zombie_hunt_scene.hpp"

#include <array>
#include <cmath>

#include "city/ambience/zombie_env_manager.hpp"
#include "city/scene/scenery.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/camera.hpp"
#include "engine/core/template.hpp"
#include "engine/input/touch_camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "ui/kit/layers.hpp"
#include "worldmap/hunt/arena/hunt_arena_scene_step.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"
#include "worldmap/hunt/flow/zombie_hunt_quick_match_control.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"
#include "worldmap/hunt/gun/camere_zombie_hunt.hpp"
#include "worldmap/hunt/gun/gun_hunt_zombie_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

namespace wk {
namespace {

constexpr Color kSand = Color::Hex(0xF0C679);
// The yard is a square of the city's grid, so a diamond on screen: 14 wide and 7 high, centred on the origin.
constexpr float kYardHalfWidth = 7;
constexpr float kYardHalfHeight = 3.5f;
// The grid's origin lies here in the world; the group is shifted back onto ours.
constexpr Vec2 kGridOrigin{-1, -5};
// How far inside each wall a zombie turns: the far walls meet its head, the near ones its feet, and a near wall
// would hide its legs.
constexpr std::array<float, 4> kWallInset{0.15f, 0.65f, 0.15f, 0.65f};  // by Direction
constexpr float kWallPostRadius = 0.22f;
constexpr float kWallPostStep = 0.3f;
// Where the zombies first stand: well clear of every wall.
constexpr std::array<Vec2, 2> kSpawnCorners{{{-3.2f, -1.5f}, {3.2f, 1.5f}}};
// The view may go where the crosshair can reach every corner of the yard from the aimed view.
constexpr Rect kCameraBounds{{-9.8f, -10.5f}, {9.8f, 10.5f}};

template <int Kind>
void BuildZombie(Node& root) {
    root.Add<HuntedZombieControl>().orderZombie = Kind;
}

const std::array<Template, ZombieHuntWorldSpace::kKinds> kZombieTemplates{
    Template{"Prefabs/Hunt/Zombie 0", BuildZombie<0>}, Template{"Prefabs/Hunt/Zombie 1", BuildZombie<1>},
    Template{"Prefabs/Hunt/Zombie 2", BuildZombie<2>}, Template{"Prefabs/Hunt/Zombie 3", BuildZombie<3>},
    Template{"Prefabs/Hunt/Zombie 4", BuildZombie<4>}, Template{"Prefabs/Hunt/Zombie 5", BuildZombie<5>},
};

const Template kSmokeTemplate{"Prefabs/Hunt/Smoke",
                              [](Node& root) { root.Add<SpriteRenderer>(Sprite(), OnLayer(Layer::WorldOverlay)); }};

void AddCamera(Node& root) {
    Node& node = root.AddChild("Camera");
    TouchCamera& touch = node.Add<TouchCamera>();
    // Only the scope moves the view.
    touch.followFactor = 0;
    touch.bounds = kCameraBounds;
    node.Add<CamereZombieHunt>();
    node.GetOrAdd<Camera>().background = kSand;
}

void AddYard(Node& root) { scenery::AddGroup(root, "huntYard", -kGridOrigin); }

// Each wall a row of triggers, tagged by the way a zombie faces when it walks into it.
void AddWalls(Node& root) {
    Node& walls = root.AddChild("walls");
    const Vec2 top{0, kYardHalfHeight};
    const Vec2 right{kYardHalfWidth, 0};
    const std::array<std::array<Vec2, 2>, 4> edges{{{top, right}, {right, -top}, {-right, top}, {-top, -right}}};
    for (int side = 0; side < 4; ++side) {
        const auto [from, to] = edges[static_cast<std::size_t>(side)];
        const Vec2 middle = (from + to) / 2;
        const Vec2 inward = (-middle).Normalized() * kWallInset[static_cast<std::size_t>(side)];
        const float length = Distance(from, to);
        Node& wall = walls.AddChild(HuntedZombieControl::kWallTags[static_cast<std::size_t>(side)]);
        for (float along = 0; along <= length; along += kWallPostStep) {
            Node& post = wall.AddChild("post", at::Centre());
            post.SetLocalPosition(Lerp(from, to, along / length) + inward);
            auto& trigger = post.Add<CircleCollider>(kWallPostRadius);
            trigger.isTrigger = true;
            trigger.tag = HuntedZombieControl::kWallTags[static_cast<std::size_t>(side)];
            trigger.layer = HuntedZombieControl::kWallLayer;
            trigger.meetsLayers = Collider::LayerBit(HuntedZombieControl::kZoneLayer);
        }
    }
}

void AddZombies(Node& root) {
    root.AddChild("ZombieEnvManager").Add<ZombieEnvManager>();
    auto& space = root.AddChild("ZombieHuntWorldSpace").Add<ZombieHuntWorldSpace>();
    space.neoPoints = kSpawnCorners;
    for (int kind = 0; kind < ZombieHuntWorldSpace::kKinds; ++kind)
        space.zombieTemplates[static_cast<std::size_t>(kind)] = &kZombieTemplates[static_cast<std::size_t>(kind)];
}

void AddControl(Node& root) {
    auto& control = root.AddChild("ZombieHuntSceneControl").Add<ZombieHuntSceneControl>();
    control.zombieDead = Resources::LoadSprites("Textures/Hunt/dead");
    control.beAttacked = Resources::LoadSprites("Textures/Hunt/hit");
    root.AddChild("ZombieHuntQuickMatchControl").Add<ZombieHuntQuickMatchControl>();
}

void AddGun(Node& root) {
    auto& gun = root.AddChild("GunHuntZombieControl").Add<GunHuntZombieControl>();
    gun.smokeTemplate = &kSmokeTemplate;
    gun.smokeSprites = Resources::LoadSprites("Textures/Hunt/smoke");
}

}  // namespace

SceneDefinition ZombieHuntScene() {
    SceneDefinition scene{Index(SceneName::ZombieHunt), "ZombieHunt", {}};
    scene.steps.push_back(AddCamera);
    scene.steps.push_back(AddYard);
    scene.steps.push_back(AddWalls);
    scene.steps.push_back(AddZombies);
    scene.steps.push_back(AddControl);
    scene.steps.push_back(AddGun);
    scene.steps.push_back(Step<ZombieHuntCanvasUI>("ZombieHuntCanvasUI"));
    scene.steps.push_back(AddHuntArena);
    return scene;
}

}  // namespace wk
