/*
 * Creates the story's props under one node. The name given to place is both the spot looked up on
 * the map and the node's name, by which a ZombieEnvStoryGroup finds its rows.
 */
#include "story/props/story_objs.hpp"

#include "city/scene/city_map.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/util/master.hpp"

namespace wk {

void StoryObjs::OnBuild() {
    const auto place = [this](const char* spot) -> Node& {
        return node().AddChild(spot, {.position = CityMap::Spot(spot)});
    };
    rescueBeauty = place("rescueBeauty");
    rescueBeauty->Add<RigPlayer>("Rigs/Stranded", Sorting{.order = Master::OrderOnMap(rescueBeauty->WorldPosition())});
    rescueBeauty->SetActive(false);
    // Neither helicopter needs a spot: one fills the screen, the other follows the camera.
    heli = node().AddChild("heli").Add<HelicopterStory>();
    miniHeli = node().AddChild("miniHeli").Add<MiniHeliControl>();
    zombieGroup1 = place("zombieGroup1").Add<ZombieEnvStoryGroup>();
    zombieGroup2 = place("zombieGroup2").Add<ZombieEnvStoryGroup>();
    zombieGroup3 = place("zombieGroup3").Add<ZombieEnvStoryGroup>();
}

}  // namespace wk
