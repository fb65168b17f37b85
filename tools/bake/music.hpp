// Music: ABC notation, played on General MIDI instruments.
#pragma once

#include "bake/clip.hpp"

namespace wk::bake {

// The tunes of one .abc file, each named by its title.
std::vector<ClipSource> ReadTunes(const std::filesystem::path& file);

}  // namespace wk::bake
