// For tests that bake a little content and then play it in a windowless engine.
#pragma once

#include "bake/baked.hpp"
#include "engine/engine.hpp"

namespace wk::bake {

class BakedStage : public Baked {
protected:
    void RunSeconds(float seconds) {
        for (int i = ToInt(std::round(seconds / Engine::kFrameSeconds)); i > 0; --i) engine.Frame();
    }

    Engine engine;
};

}  // namespace wk::bake
