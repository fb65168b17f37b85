/*
 * Brings the game's tables up to date from the remote database. PullCommonData reads the announced
 * versions, lets CheckVerDataModule queue the modules that differ from the built-in copy, adds the
 * event and gift code nodes, and hands the queue to DownloadAll. Accepted module nodes gather in a
 * map, which Merge lays over the built-in tables and mends before commonData is replaced. A module
 * that could not be fetched keeps its built-in rows and the pull still succeeds, whereas an
 * Unauthorized answer to one of these downloads ends it early.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

#include "events/schedule/onl_events_manager.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/text/status_line.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/gift_codes/gift_code_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "remote/tables/table_faults.hpp"
#include "remote/tables/table_module.hpp"
#include "story/video/video_player_manager.hpp"

namespace wk {
namespace {

// A node is read at most three times, with a pause before the second and the third round.
constexpr int kTries = 3;
constexpr float kPauseSeconds = 1;

// Indexed by TableModule's values, so the texts must stay in the enum's order.
constexpr std::array<std::string_view, kEnumCount<TableModule>> kModuleFaults = {
    "pull spin rate stats fail", "pull id admob stats fail",     "pull armies stats fail", "pull zombie stats fail",
    "pull round stats fail",     "pull construction stats fail", "pull reward stats fail", "pull card stats fail",
    "pull mission stats fail",   "pull chat conf faul",          "pull beauty faul",
};

struct Download {
    std::string path;
    std::string_view fault;                     // for the log
    std::function<bool(const Snapshot&)> take;  // false when the node makes no sense
};

// Side by side. What has failed in every round is left out.
TaskOf<Result<>> DownloadAll(std::vector<Download> wanted) {
    for (int round = 0; round < kTries && !wanted.empty(); ++round) {
        if (round > 0) co_await RealSeconds(kPauseSeconds);
        std::vector<std::pair<Download, Pending<Snapshot>>> reads;
        // Emptying the list here lets the loop below queue this round's failures in it for the
        // next round.
        for (const Download& download : std::exchange(wanted, {}))
            reads.emplace_back(download, FirebaseManager::reference->Get(download.path));

        for (const auto& [download, read] : reads) {
            const auto node = co_await read;
            // Ends at once, with no further round and without handing over the nodes still waiting
            // in `reads`.
            if (node.Error() == ServiceError::Unauthorized) co_return ServiceError::Unauthorized;
            // A node that arrives but is turned down by its reader is tried again like a failed
            // read.
            if (node && download.take(*node)) continue;
            DebugManager::LogError(download.fault);
            wanted.push_back(download);
        }
    }
    co_return {};
}

// Modules name each other's rows, so they are mended together, from the built-in tables.
FirebaseCommonData Merge(const FirebaseCommonData& builtIn, const std::map<TableModule, Snapshot>& nodes) {
    FirebaseCommonData tables = builtIn;
    for (const auto& [module, node] : nodes) {
        if (!PullModule(module, node, tables)) DebugManager::LogError(kModuleFaults[Index(module)]);
    }
    const std::vector<std::string> faults = MendTables(tables, builtIn);
    if (!faults.empty()) {
        DebugManager::LogError(fmt::format("mended {} faults in the tables, the first: {}", faults.size(), faults[0]));
    }
    return tables;
}

// Downloads the modules whose announced version is not the built-in one into `nodes`.
std::vector<Download> CheckVerDataModule(const Snapshot& versions, const FirebaseCommonData& builtIn,
                                         std::map<TableModule, Snapshot>& nodes) {
    std::vector<Download> downloads;
    for (std::size_t index = 0; index < kModuleFaults.size(); ++index) {
        const auto module = static_cast<TableModule>(index);
        const TableModuleInfo& info = InfoOf(module);
        if (versions.Child(info.versionKey).Text() == builtIn.*info.version) continue;
        // The reader keeps a reference to `nodes`, so the map has to outlive the downloads.
        downloads.push_back({info.NodePath(), kModuleFaults[index], [module, &nodes](const Snapshot& node) {
                                 // A trial read into throwaway tables: a malformed node is refused
                                 // while it can still be downloaded again. Merge later reads the
                                 // kept node anew.
                                 FirebaseCommonData scratch;
                                 return PullModule(module, node, scratch) && nodes.emplace(module, node).second;
                             }});
    }
    return downloads;
}

}  // namespace

TaskOf<Result<>> PullSourceManager::PullCommonData() {
    if (isPullCommonData) co_return {};
    VideoPlayerManager::Instance->SetInforText(StatusLine("Download data"));
    const auto versions = co_await FirebaseManager::reference->Get("Version");
    std::optional<FirebaseCommonData> builtIn = LoadBuiltInCopy();
    Require(builtIn.has_value(), "the game's tables are missing");

    std::map<TableModule, Snapshot> nodes;
    std::vector<Download> downloads = CheckVerDataModule(versions ? *versions : Snapshot(), *builtIn, nodes);
    downloads.push_back({"Events", "pull events stats faul", [](const Snapshot& node) {
                             OnlEventsManager::Instance->GetAllEventsStats(node);
                             return true;
                         }});
    downloads.push_back({"GiftCodes", "pull gift code stats faul",
                         [](const Snapshot& node) { return GiftCodeManager::Instance->GetAllGiftCodeStats(node); }});
    // On this early return commonData has not been touched.
    if (const auto result = co_await DownloadAll(std::move(downloads)); !result) co_return result;

    commonData = Merge(*builtIn, nodes);
    AdManager::InitAds();
    AfterPullCommonDataDone();
    // Set last, so a pull that ended early runs again on the next call.
    isPullCommonData = true;
    co_return {};
}

}  // namespace wk
