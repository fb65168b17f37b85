#include "worldmap/hunt/arena/hunt_arena_scene_step.hpp"

#include "engine/core/node.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"
#include "worldmap/hunt/competitor/zombie_hunt_competitor_control.hpp"

namespace wk {
namespace {

// Beyond the yard's far right corner, on the rival's side of the screen, so its shots cross the yard towards the
// player's view.
constexpr Vec2 kRivalPost{6.5f, 5.5f};

}  // namespace

void AddHuntArena(Node& root) {
    Node& rival = root.AddChild("ZombieHuntCompetitorControl");
    rival.SetLocalPosition(kRivalPost);
    rival.Add<ZombieHuntCompetitorControl>();
    root.AddChild("ZombieHuntBetArenaControl").Add<ZombieHuntBetArenaControl>();
}

}  // namespace wk
