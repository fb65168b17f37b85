// Turns content/text, where the five languages stand side by side, into one file for each language.
#pragma once

#include <filesystem>

#include "bake/output.hpp"

namespace wk::bake {

void BakeWords(const std::filesystem::path& content, Output& output);

}  // namespace wk::bake
