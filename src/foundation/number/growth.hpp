// Values that grow by a percentage, step by step, as prices and rewards do from level to level.
#pragma once

#include "foundation/number/number.hpp"

namespace wk {

// Each step truncates; a value that outgrows an int stays at its largest.
int Grow(int start, int steps, int percent);
Number Grow(Number start, int steps, int percent);
// The sum of the first `steps` values, the first being `start`.
Number GrowthTotal(Number start, int steps, int percent);

}  // namespace wk
