#include "bake/tables/tables.hpp"

#include <fmt/format.h>

#include "bake/error.hpp"
#include "bake/tables/balance_rules.hpp"
#include "bake/tables/table_sources.hpp"
#include "engine/serial/json_fields.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk::bake {

FirebaseCommonData ReadCheckedTables(const std::filesystem::path& content) {
    FirebaseCommonData tables = ReadTableSources(content / "tables");
    const std::vector<std::string> broken = FindBrokenRules(tables);
    if (!broken.empty()) throw Error(content / "tables", fmt::format("{}", fmt::join(broken, "; ")));
    return tables;
}

void BakeTables(const std::filesystem::path& content, Output& output) {
    if (!std::filesystem::exists(content / "tables")) return;
    output.blobs.push_back(
        {std::string(PullSourceManager::localJsonPath), content / "tables", ToJson(ReadCheckedTables(content)).Dump()});
}

}  // namespace wk::bake
