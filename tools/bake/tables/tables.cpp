/*
 * Turns the table sources into one JSON blob, and stops with an Error when the data breaks a rule
 * or the world map does not fit it. BakeTables reads and checks the tables first, because the map
 * is measured against the number of rounds they hold. The blob is added only after both checks
 * have passed, so a failure leaves the output as it was.
 */
#include "bake/tables/tables.hpp"

#include <fmt/format.h>

#include "bake/error.hpp"
#include "bake/support.hpp"
#include "bake/tables/balance_rules.hpp"
#include "bake/tables/table_sources.hpp"
#include "engine/serial/json_fields.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "worldmap/data/player_data.hpp"
#include "worldmap/data/world_map_data.hpp"

namespace wk::bake {

FirebaseCommonData ReadCheckedTables(const std::filesystem::path& content) {
    FirebaseCommonData tables = ReadTableSources(content / "tables");
    const std::vector<std::string> broken = FindBrokenRules(tables);
    // Joins every broken rule into one message, so a single run shows them all.
    if (!broken.empty()) throw Error(content / "tables", fmt::format("{}", fmt::join(broken, "; ")));
    return tables;
}

// The world map must offer a spot for every round there is, and cities for the whole recent-user list to fill.
void CheckWorldMap(const std::filesystem::path& file, const FirebaseCommonData& tables) {
    // A missing map file passes, while one that exists must parse, convert and fit.
    if (!std::filesystem::exists(file)) return;
    const std::optional<Json> json = Json::Parse(ReadFile(file));
    ObjectOnMapInfor map;
    if (!json) throw Error(file, "not JSON");
    if (const ReadResult read = FromJson(*json, map); !read) throw Error(file, read.error);
    const std::vector<std::string> faults =
        map.FindFaults(static_cast<int>(tables.listRoundData.size()), kRecentUserCount);
    if (!faults.empty()) throw Error(file, fmt::format("{}", fmt::join(faults, "; ")));
}

void BakeTables(const std::filesystem::path& content, Output& output) {
    if (!std::filesystem::exists(content / "tables")) return;
    const FirebaseCommonData tables = ReadCheckedTables(content);
    CheckWorldMap(content / "data" / "Objects WorldMap.json", tables);
    output.blobs.push_back({std::string(PullSourceManager::localJsonPath), content / "tables", ToJson(tables).Dump()});
}

}  // namespace wk::bake
