#include "worldmap/hunt/arena/hunt_arena_scene_step.hpp"

#include "engine/core/node.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"
#include "worldmap/hunt/competitor/zombie_hunt_competitor_control.hpp"

namespace wk {
namespace {

// On the yard's far tower, under the water tank: its shots come down into the yard, towards the player's view.
constexpr Vec2 kRivalPost{0, 4.6f};

}  // namespace

void AddHuntArena(Node& root) {
    Node& rival = root.AddChild("ZombieHuntCompetitorControl");
    rival.SetLocalPosition(kRivalPost);
    rival.Add<ZombieHuntCompetitorControl>();
    root.AddChild("ZombieHuntBetArenaControl").Add<ZombieHuntBetArenaControl>();
}

}  // namespace wk
