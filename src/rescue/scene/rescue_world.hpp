// Sets the physical world up for the puzzle while the scene lasts: the layers that meet, and steps in real time.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

class RescueWorld : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace wk
