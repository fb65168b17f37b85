// The kit's burst of light, which turns slowly behind a prize or an emblem.
#pragma once

#include "ui/kit/basics.hpp"

namespace wk::kit {

Image& Rays(Node& parent, std::string name, const Placement& placement, Color tint = kWhite,
            float degreesPerSecond = 14);

}  // namespace wk::kit
