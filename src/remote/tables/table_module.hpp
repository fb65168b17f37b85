// The eleven modules of the game tables in the remote database: where each lives, and its reading and writing.
#pragma once

#include <string>
#include <string_view>

#include "engine/serial/json_fields.hpp"
#include "remote/data/firebase_common_data.hpp"
#include "services/database/snapshot.hpp"

namespace wk {

// In the order in which they are downloaded.
WK_ENUM(TableModule, SpinRate, IdAdmob, Armies, Zombies, Round, Construction, Reward, CardStats, Mission, ChatConf,
        Beauty)

struct TableModuleInfo {
    std::string_view versionKey;  // under "Version"
    std::string_view node;        // under "Module"
    std::string FirebaseCommonData::* version;

    std::string NodePath() const { return "Module/" + std::string(node); }
    std::string VersionPath() const { return "Version/" + std::string(versionKey); }
};

const TableModuleInfo& InfoOf(TableModule module);

// Replaces the module's tables, but not its version, with those in its node. A failure changes nothing.
// This checks the node's shape only: whether the game can run on the result is for FindTableFaults to say.
ReadResult PullModule(TableModule module, const Snapshot& node, FirebaseCommonData& tables);

// The node that PullModule reads back as these tables.
Json ModuleNode(TableModule module, const FirebaseCommonData& tables);

}  // namespace wk
