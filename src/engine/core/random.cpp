#include "engine/core/random.hpp"

#include <cmath>

namespace wk {

// SplitMix64: any seed is a good one, neighbouring seeds included.
std::uint32_t Rng::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float Rng::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int Rng::Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * width >> 32));
}

float Rng::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    return value == max ? std::nextafter(max, min) : value;  // rounding can reach the excluded end
}

}  // namespace wk
