// Draws batches without a GPU, to the same picture. SDL's own fallback samples the nearest texel and leaves seams.
#pragma once

#include "engine/render/batcher.hpp"
#include "engine/render/bitmap.hpp"

namespace wk {

void Rasterise(const Batcher& batcher, Color background, Bitmap& target);

}  // namespace wk
