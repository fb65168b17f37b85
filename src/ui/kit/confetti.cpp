/*
 * Describes one burst of `count` paper scraps over `area`, which the owner has to start, as
 * nothing plays on enable.
 */
#include "ui/kit/confetti.hpp"

#include "ui/kit/palette.hpp"

namespace wk::kit {

ParticleStyle Confetti(int count, Vec2 area) {
    // Drag eats the launch speed while gravity keeps pulling, so the scraps fly out fast and sink
    // slowly.
    return {.sprites = {"Textures/Particles/confetti"},
            .bursts = {{count}},
            .playsOnEnable = false,
            .area = area,
            .lifetime = {1.6f, 2.6f},
            .speed = {600, 1500},
            .gravity = {0, -700},
            .drag = 2.2f,
            .size = {22, 38},
            .rotation = {0, 360},
            .spin = {-240, 240},
            .tumble = {200, 600},
            .colors = {palette::kGold, palette::kGreen, palette::kSky, palette::kRed}};
}

}  // namespace wk::kit
