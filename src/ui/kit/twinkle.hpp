// The kit's slow twinkle over a button that waits for the player, to draw the eye.
#pragma once

#include "engine/particles/particle_system.hpp"

namespace wk::kit {

ParticleStyle Twinkle(Vec2 area);

}  // namespace wk::kit
