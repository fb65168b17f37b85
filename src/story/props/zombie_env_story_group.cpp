/*
 * Fills a group from the map's rows under its node's name, then passes orders to each ZombieEnv
 * below that node. No list is kept: the children are the group's state.
 */
#include "story/props/zombie_env_story_group.hpp"

#include "city/ambience/zombie_env.hpp"
#include "city/scene/city_map.hpp"
#include "engine/serial/json.hpp"

namespace wk {
namespace {

bool AreZombiesLoaded() { return ZombieEnvManager::isLoadSourceDone; }

}  // namespace

void ZombieEnvStoryGroup::OnBuild() {
    for (const Json& row : CityMap::File("ambience")["zombies"][node().Name()].Items()) {
        Node& zombie = node().AddChild("zombie");
        zombie.SetWorldPosition(CityMap::WorldPoint(row));
        // The third value of a row is optional: a Direction's name there goes to the ZombieEnv,
        // which is otherwise built without one.
        if (const auto attack = EnumFromName<Direction>(row[2].AsString().value_or("")))
            zombie.Add<ZombieEnv>(*attack);
        else
            zombie.Add<ZombieEnv>();
    }
}

Task ZombieEnvStoryGroup::SetupWalkGroup() {
    co_await Until(AreZombiesLoaded);
    // Looked up after the wait, so no pointer to a zombie is held while the task is suspended.
    for (ZombieEnv* zombie : node().GetAllInChildren<ZombieEnv>()) {
        zombie->ShowZombieFromFog();
        zombie->SetupWalk();
    }
}

Task ZombieEnvStoryGroup::SetupNormalGroup() {
    co_await Until(AreZombiesLoaded);
    for (ZombieEnv* zombie : node().GetAllInChildren<ZombieEnv>()) zombie->SetupNormal();
}

void ZombieEnvStoryGroup::GroupDead() {
    for (ZombieEnv* zombie : node().GetAllInChildren<ZombieEnv>()) zombie->PlayAnimDead();
}

}  // namespace wk
