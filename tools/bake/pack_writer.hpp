// Sorts what was baked into its packs and writes their files.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/cache.hpp"
#include "bake/output.hpp"

namespace wk::bake {

// Every pack by name, the main one too. `list` has a line "pack = path prefix" for each folder kept outside that.
std::map<std::string, Output> SortIntoPacks(Output output, const std::filesystem::path& list);
// The bytes of one pack file.
std::string BuildPack(const Output& output, const Cache& cache);

}  // namespace wk::bake
