// Sound effects: recipes whose layers are chains of sox effects.
#pragma once

#include "bake/clip.hpp"

namespace wk::bake {

// The effects of one .sfx file.
std::vector<ClipSource> ReadEffects(const std::filesystem::path& file);

}  // namespace wk::bake
