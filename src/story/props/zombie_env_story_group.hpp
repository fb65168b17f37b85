// A group of the map's zombies that appear, walk and die together.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

// Its node's name picks the members in content/data/City/ambience.json.
class ZombieEnvStoryGroup : public Component {
public:
    // Tasks, for the caller to start. Both wait for the zombies' pictures.
    Task SetupWalkGroup();
    Task SetupNormalGroup();

    void GroupDead();

private:
    void OnBuild() override;
};

}  // namespace wk
