// Rounding to a number of decimals.
#pragma once

#include <cmath>

namespace wk {

// Halves go to the even digit.
inline float RoundToDecimals(float value, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

}  // namespace wk
