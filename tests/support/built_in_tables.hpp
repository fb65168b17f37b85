// The game tables as they were baked, for tests that need real values.
#pragma once

#include "remote/tables/pull_source_manager.hpp"

namespace wk {

// Assign it to PullSourceManager::commonData to make it live.
const FirebaseCommonData& BuiltInTables();

}  // namespace wk
