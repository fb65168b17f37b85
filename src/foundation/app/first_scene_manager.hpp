// The first scene's only job: to go on to the start-up scene, without a loading panel or any event.
#pragma once

#include "engine/core/scenes.hpp"
#include "foundation/scenes/scene_name.hpp"

namespace wk {

class FirstSceneManager : public Component {
    void OnStart() override { Scenes::LoadNow(Index(SceneName::LoadScene)); }
};

}  // namespace wk
