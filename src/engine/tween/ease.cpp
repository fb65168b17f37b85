/*
 * Turns a progress t into an eased one by picking a curve for the given Ease. Out and InOut derive
 * the other shapes from an ease-in, and Evaluate settles both ends itself, so the curves only see
 * values strictly between 0 and 1.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/math/scalar.hpp"

namespace wk {
namespace {

// Every family is written once, as its ease-in, and mirrored from there.
using Curve = float (*)(float);

// A half turn of the curve about its middle: Out(Quad, 0.25) is 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t) { return 1 - in(1 - t); }
// Both halves meet at 0.5; with Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// Since 2^10 - 1 is 1023, the curve starts at exactly 0 and ends at 1.
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

float Back(float t) {
    constexpr float kPull = 1.70158f;  // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

// Four parabolas, each twice as wide as the one before; the last is cut off at its peak.
float Bounce(float t) {
    // The widths 0.25, 0.5 and 1 plus half of 2 make 2.75. At t = 0.5, x goes from 1.375 to 1.125
    // to 0.625, where halfWidth is 0.5, giving 0.625 * 0.375, about 0.23.
    constexpr float kUnits = 2.75f;
    float x = t * kUnits;
    float halfWidth = 0.125f;
    for (; x > 2 * halfWidth; halfWidth *= 2) x -= 2 * halfWidth;
    return x * (2 * halfWidth - x);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InQuint: return Quint(t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InCirc: return Circ(t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}

}  // namespace wk
