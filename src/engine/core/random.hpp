// Seeded chance that gives the same draws on every machine. Ranges exclude their maximum.
#pragma once

#include <cstdint>

namespace wk {

// A generator of one's own, for chance that must not disturb the game's sequence (particles, the pilot).
class Rng {
public:
    constexpr explicit Rng(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t Next();
    float Value();  // in [0, 1)
    // `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

// The game's generator.
class Random {
public:
    static void Seed(std::uint64_t seed) { rng_ = Rng(seed); }
    static float Value() { return rng_.Value(); }
    static int Range(int min, int max) { return rng_.Range(min, max); }
    static float Range(float min, float max) { return rng_.Range(min, max); }

private:
    static inline Rng rng_;
};

}  // namespace wk
