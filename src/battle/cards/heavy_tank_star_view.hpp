// A tier as a centred row of up to five stars, whose metal changes with every fifth tier.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

// The stars are as high as the node.
class HeavyTankStarView : public Component {
public:
    void SetupTierStar(int tier);

private:
    void OnBuild() override;
};

}  // namespace wk
