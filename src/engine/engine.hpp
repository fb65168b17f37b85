// Owns the engine's systems and runs a frame through them. It has no window, clock or loop of its own.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/stage.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"

namespace wk {

class Engine {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    Engine();

    // `draw` runs when the frame's state is final; without it the frame is only simulated.
    void Frame(float seconds = kFrameSeconds, const Action& draw = {});

private:
    Renderer renderer_;
    AudioMixer audio_;
    Tweens tweens_;
    Application application_;
    Input input_;
    Physics physics_;
    Scenes scenes_;
    Stage stage_;  // last, so that components can still reach every system as they are destroyed
};

}  // namespace wk
