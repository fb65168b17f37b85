// The resources that are packed as they are: placements and fonts.
#pragma once

#include <filesystem>

#include "bake/output.hpp"

namespace wk::bake {

// content/data/a/b.json becomes "Data/a/b".
void BakeData(const std::filesystem::path& content, Output& output);
void BakeFonts(Output& output);

}  // namespace wk::bake
