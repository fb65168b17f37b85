// Lays pictures out side by side with their names, for looking at.
#pragma once

#include <filesystem>
#include <span>

#include "bake/output.hpp"

namespace wk::bake {

// With a `zoom` of 0 the pictures get the largest one at which the sheet still fits a screen.
void WriteContactSheet(std::span<const Picture> pictures, const std::filesystem::path& png, float zoom = 0);

}  // namespace wk::bake
