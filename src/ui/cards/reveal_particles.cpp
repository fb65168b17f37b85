/*
 * Describes the particles of a reveal as plain data: two bursts that fly outward from a ring, and
 * a loop of sparks over a wider area. None of them plays on enable, so each waits to be started.
 */
#include "ui/cards/reveal_particles.hpp"

namespace wk {

ParticleStyle RevealStreaks() {
    return {.sprites = {"Textures/Particles/streak"},
            .bursts = {{44}},
            .playsOnEnable = false,
            .shape = EmitterShape::Ring,
            .area = {520, 800},
            .lifetime = {0.4f, 0.8f},
            .speed = {900, 2100},
            .fliesOutward = true,
            .drag = 3,
            .size = {110, 240},
            .followsMotion = true,
            .sizeOverLife = {1, 0.3f},
            .isAdditive = true};
}

// These live about twice as long as the streaks, which gives gravity the time to bend their paths
// downward.
ParticleStyle RevealStars() {
    return {.sprites = {"Textures/Particles/star"},
            .bursts = {{30}},
            .playsOnEnable = false,
            .shape = EmitterShape::Ring,
            .area = {500, 760},
            .lifetime = {0.9f, 1.6f},
            .speed = {400, 1300},
            .fliesOutward = true,
            .gravity = {0, -700},
            .drag = 2,
            .size = {36, 92},
            .rotation = {0, 360},
            .spin = {-260, 260},
            .sizeOverLife = {1, 1, 0.4f}};
}

// At 20 a second, each living 0.8 to 1.5 seconds, some 23 sparks are alive at once. Their size
// starts and ends at zero, so none pops in or out.
ParticleStyle RevealTwinkles() {
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 20,
            .bursts = {},
            .loops = true,
            .playsOnEnable = false,
            .area = {1150, 1400},
            .lifetime = {0.8f, 1.5f},
            .speed = {30, 90},
            .direction = {70, 110},
            .size = {40, 110},
            .sizeOverLife = {0, 1, 0},
            .isAdditive = true};
}

}  // namespace wk
