// The props that the story is staged with, each at its spot on the city's map.
#pragma once

#include "story/props/helicopter_story.hpp"
#include "story/props/mini_heli_control.hpp"
#include "story/props/zombie_env_story_group.hpp"

namespace wk {

class StoryObjs : public Component {
public:
    Ref<Node> rescueBeauty;  // hidden until the story shows her
    Ref<HelicopterStory> heli;
    Ref<MiniHeliControl> miniHeli;
    Ref<ZombieEnvStoryGroup> zombieGroup1;
    Ref<ZombieEnvStoryGroup> zombieGroup2;
    Ref<ZombieEnvStoryGroup> zombieGroup3;

private:
    void OnBuild() override;
};

}  // namespace wk
