/*
 * Defines the shared tables, resets the launch and pull state on creation, and parses the tables
 * built into the game.
 */
#include "remote/tables/pull_source_manager.hpp"

#include <fmt/format.h>

#include "engine/assets/resources.hpp"
#include "engine/core/fault.hpp"
#include "engine/serial/json_fields.hpp"

namespace wk {

FirebaseCommonData PullSourceManager::commonData;

void PullSourceManager::OnCreate() {
    // A user-data flag left true would make SyncDownUserData() report success without reading
    // anything.
    isMaintain = isPullCommonData = isPullUserData = false;
    urlMaintain = verGame = linkStore = userPath = "";
    diamondUpdateVer = 0;
}

std::optional<FirebaseCommonData> PullSourceManager::LoadBuiltInCopy() {
    FirebaseCommonData tables;
    const ReadResult result = FromJson(Json::Parse(Resources::LoadText(localJsonPath)).value_or(Json()), tables);
    if (result) return tables;
    ReportContentFault(fmt::format("{}{}", localJsonPath, result.error));
    return std::nullopt;
}

}  // namespace wk
