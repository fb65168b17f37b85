// The step that turns content/tables into the copy of the game tables that ships with the game.
#pragma once

#include <filesystem>

#include "bake/output.hpp"
#include "remote/data/firebase_common_data.hpp"

namespace wk::bake {

// Throws Error when the sources are malformed or break a rule.
FirebaseCommonData ReadCheckedTables(const std::filesystem::path& content);

void BakeTables(const std::filesystem::path& content, Output& output);

}  // namespace wk::bake
