// The whole bake: every step, from the content folder to the packs.
#pragma once

#include <filesystem>

#include "bake/cache.hpp"
#include "bake/output.hpp"

namespace wk::bake {

// Runs every step over the sources.
Output Gather(const std::filesystem::path& content, const Cache& cache);
// Gives false when the packs were up to date. A failure leaves the old packs as they were.
bool BakePacks(const std::filesystem::path& content, const std::filesystem::path& folder, const Cache& cache);

}  // namespace wk::bake
