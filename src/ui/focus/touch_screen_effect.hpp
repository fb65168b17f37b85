// Plays a small ripple wherever a finger lands.
#pragma once

#include <vector>

#include "engine/core/node.hpp"

namespace wk {

// Every finger that lands gets a ripple of its own, so several may play at once. Ripples are kept for the next touches.
class TouchScreenEffect : public Component {
    void OnBuild() override;
    void OnUpdate() override;
    Node& Take();
    Task RunEffectIE(Ref<Node> ripple);

    Ref<Node> canvas;
    Ref<Node> listAvailableTrans;
    std::vector<Ref<Node>> listAvailable;
};

}  // namespace wk
