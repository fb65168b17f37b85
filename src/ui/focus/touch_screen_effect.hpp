// Plays a small ripple wherever a finger lands.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class TouchScreenEffect : public Component {
    void OnBuild() override;
    void OnUpdate() override;
    Task RunEffectIE(Vec2 screenPoint);

    Ref<Node> canvas;
};

}  // namespace wk
