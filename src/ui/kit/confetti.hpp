// The kit's paper confetti, thrown up once over a win or a new level.
#pragma once

#include "engine/particles/particle_system.hpp"

namespace wk::kit {

ParticleStyle Confetti(int count, Vec2 area);

}  // namespace wk::kit
