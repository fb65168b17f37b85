// Reads content/tables: the game tables in a short form, one row a line.
#pragma once

#include <filesystem>

#include "remote/data/firebase_common_data.hpp"

namespace wk::bake {

// Each .jsonc file there holds fields of the tables by name, and versions.json the version of each module.
// A record is an object, or an array of all its fields in order; an enumeration goes by name; a big number is a plain
// one (25e6). Throws Error for a field that is unknown, missing, given twice or of the wrong kind.
FirebaseCommonData ReadTableSources(const std::filesystem::path& folder);

}  // namespace wk::bake
