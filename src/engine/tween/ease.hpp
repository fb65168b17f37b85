// The easing curves. Each maps 0 to 0 and 1 to 1.
#pragma once

#include <cstdint>

namespace wk {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InQuint,
    InExpo,
    OutExpo,
    InCirc,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace wk
