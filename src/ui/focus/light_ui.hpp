// A streak of light that sweeps across its element again and again, for shiny buttons and banners.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class LightUI : public Component {
public:
    // Lays the sweep over the element, `inset` inside its edges so that it keeps off round corners.
    static LightUI& Over(Node& element, float inset = 10);

    float velocity = 500;
    float cycleTime = 2;  // the rest between two sweeps

private:
    void OnBuild() override;
    void OnEnable() override;
    void OnDisable() override;
    void Sweep();

    Ref<Node> light;
};

}  // namespace wk
