// Everything that makes one particle effect differ from another.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

// `{2, 5}` is drawn anew for each particle; `3` is always 3.
struct Between {
    constexpr Between(float value) : min(value), max(value) {}
    constexpr Between(float min, float max) : min(min), max(max) {}

    float Draw(Rng& rng) const { return Lerp(min, max, rng.Value()); }

    float min;
    float max;
};

struct ParticleBurst {
    int count = 0;
    float time = 0;  // seconds into each round
};

enum class EmitterShape { Box, Ellipse, Ring };

// Lengths are in canvas units, which in the world are hundredths of a unit, so one style serves in both.
struct ParticleStyle {
    std::vector<std::string> sprites;  // each particle takes one

    float rate = 0;  // particles a second
    std::vector<ParticleBurst> bursts;
    float duration = 1;  // of a round
    bool loops = false;
    bool prewarms = false;  // a loop starts as if it had long been running
    bool playsOnEnable = true;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Ellipse;
    Vec2 area;  // the shape's width and height, around the node

    Between lifetime = 1;
    Between speed = 0;
    Between direction{0, 360};  // degrees; 90 is up
    bool fliesOutward = false;  // away from the middle of the shape instead
    Vec2 gravity;
    float drag = 0;  // speed falls to about a third in 1 / drag seconds

    Between size = 32;  // the sprite's width
    Between rotation = 0;
    Between spin = 0;            // degrees a second
    Between tumble = 0;          // the same about its own width, as paper falls
    bool followsMotion = false;  // the sprite's right side leads
    std::vector<Color> colors;   // each particle takes one

    // Factors, spread evenly from birth to death.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife{kWhite};

    bool isAdditive = false;
    bool staysInWorld = false;  // otherwise particles move with the node
    bool usesGameTime = false;
};

}  // namespace wk
