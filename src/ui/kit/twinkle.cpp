/*
 * Describes an endless, sparse sprinkle of sparks: at 3 a second, living 0.9 seconds, about three
 * show at once.
 */
#include "ui/kit/twinkle.hpp"

namespace wk::kit {

ParticleStyle Twinkle(Vec2 area) {
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 3,
            .loops = true,
            .prewarms = true,
            .shape = EmitterShape::Box,
            .area = area,
            .lifetime = 0.9f,
            .size = {30, 52},
            .colors = {kWhite},
            .sizeOverLife = {0, 1, 0}};
}

}  // namespace wk::kit
