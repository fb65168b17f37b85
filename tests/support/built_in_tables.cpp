/*
 * Opens the packs and loads the tables on the first call, then returns that same static copy to
 * each later caller.
 */
#include "support/built_in_tables.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/fault.hpp"

namespace wk {

const FirebaseCommonData& BuiltInTables() {
    static const FirebaseCommonData tables = [] {
        std::string error;
        const auto resources = Resources::Open(WALLKEEP_PACKS, error);
        Require(resources != nullptr, error);
        return PullSourceManager::LoadBuiltInCopy().value();
    }();
    return tables;
}

}  // namespace wk
