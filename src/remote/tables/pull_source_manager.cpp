#include "remote/tables/pull_source_manager.hpp"

namespace wk {

FirebaseCommonData PullSourceManager::commonData;

}  // namespace wk
