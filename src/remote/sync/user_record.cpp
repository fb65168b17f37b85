/*
 * Moves the signed-in player's record between the database and the game in memory. A pull loads
 * the stored record or, when the account has none, writes its first one; a push gathers the live
 * game and writes it whole. Paths are built on `userPath`, so the launch check has to run first.
 * `localUserId` says whose game is in memory: a successful pull or store sets it, and a push is
 * denied while it differs from the signed-in id.
 */
#include <fmt/format.h>

#include "engine/platform/device.hpp"
#include "engine/serial/json_fields.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/record/firebase_user_data.hpp"
#include "remote/sync/patient_calls.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

// Half the usual pause, as each push waits for the holder to be read before it writes.
constexpr float kDeviceRetrySeconds = 1;
constexpr const char* kPullFault = "Sync down user data fault";
constexpr const char* kPushFault = "Sync up user data fault";
constexpr const char* kDeviceFault = "Sync last user device fault";

const std::string& UserId() { return FirebaseManager::auth->UserId(); }

std::string DefaultRecordJson() {
    FirebaseUserData record;
    record.SetupDefault(FirebaseManager::DefaultName());
    return record.ToJsonText();
}

}  // namespace

// With the root "Users" and the id "u1" this gives "Users/u1". The next call rewrites the same
// string, so a caller that needs the old value must copy it.
const std::string& PullSourceManager::RecordPath() {
    static std::string path;
    path.assign(userPath).append("/").append(UserId());
    return path;
}

const std::string& PullSourceManager::DevicePath() {
    static std::string path;
    path.assign(RecordPath()).append("/lastDeviceID");
    return path;
}

TaskOf<bool> PullSourceManager::HasOwnRecord() {
    for (const std::string_view root : {isDev ? devUserPath : normalUserPath, std::string_view(userPath)}) {
        // Only the name is fetched, not the whole record. A refused read counts as a find, so
        // false means that both roots answered and neither had a name.
        const auto name = co_await ReadPatiently(fmt::format("{}/{}/userName", root, UserId()), kPullFault);
        if (!name || name->Exists()) co_return true;
    }
    co_return false;
}

TaskOf<Result<>> PullSourceManager::SyncDownUserData(std::string id, bool isSyncDownRealUser) {
    if (isPullUserData) co_return {};
    const std::string path = fmt::format("{}/{}", isSyncDownRealUser ? normalUserPath : devUserPath, id);
    auto node = co_await ReadPatiently(path, kPullFault);
    // A first record is written under `userPath`, where it must not land on one that is there already.
    if (node && !node->Exists() && id == UserId() && path != RecordPath())
        node = co_await ReadPatiently(RecordPath(), kPullFault);

    // With no record found, another player's id ends as Invalid, because both remaining branches
    // write to the signed-in account's own path. For the own id, a stranded game is stored rather
    // than replaced by a default one.
    Result<> result;
    if (!node)
        result = *node.Error();
    else if (node->Exists())
        result = PullUserData(*node);
    else if (id != UserId())
        result = ServiceError::Invalid;
    else if (FirebaseManager::HasStrandedGame())
        result = co_await StoreLocalGame();
    else
        result = co_await StartNewGame();

    // Only a success sets the flag, so a failed pull can be tried again, while a call after a
    // success returns at once.
    isPullUserData = static_cast<bool>(result);
    // `node` is read only on success, which a failed read rules out. "True" is logged for an
    // account that had no record.
    DebugManager::Log(result ? fmt::format("Sync down user data: {}", node->Exists() ? "False" : "True")
                             : "Sync fail user data");
    co_return result;
}

Result<> PullSourceManager::PullUserData(const Snapshot& snapshot) {
    DebugManager::Log(fmt::format("module data: {}", snapshot.ChildrenCount()));
    std::string fault;
    // Parsed in full before anything local changes, so an unreadable record leaves the game and
    // its owner as they were.
    std::optional<FirebaseUserData> record = FirebaseUserData::FromSnapshot(snapshot, &fault);
    if (!record) {
        fmt::print(stderr, "the player's record cannot be read: {}\n", fault);
        return ServiceError::Invalid;
    }
    LocalDataManager::localUserId = UserId();
    // Copied out first, since the next statement moves from the record.
    LocalDataManager::localUserName = record->userName;
    std::move(*record).HandToManagers();
    // Once this device holds the account its file is trusted, so an older one must not outlive the pull.
    LocalDataManager::Instance->SaveLocalData();
    return {};
}

// Kept from one push to the next, so that assigning over it reuses its room.
const FirebaseUserData& PullSourceManager::LiveRecord() {
    // The placeholder name is replaced before the record is filled, so it is never pushed.
    if (LocalDataManager::localUserName == LocalData::kUnknown) {
        DebugManager::LogWarning("unknow name");
        LocalDataManager::localUserName = FirebaseManager::DefaultName();
    }
    static FirebaseUserData record;
    record.GatherFromManagers();
    record.userName = LocalDataManager::localUserName;
    // Writing this record therefore also names this device as the account's holder.
    record.lastDeviceID = Device::Id();
    return record;
}

TaskOf<Result<>> PullSourceManager::PushAllUserData() {
    // Keeps a game that belongs to another account from overwriting this one's record.
    if (LocalDataManager::localUserId != UserId()) co_return ServiceError::Denied;
    static std::string json;
    LiveRecord().WriteJsonText(json);
    co_return co_await FirebaseManager::reference->SetJson(RecordPath(), json);
}

Pending<> PullSourceManager::PushDefaultUserData() {
    return FirebaseManager::reference->SetJson(RecordPath(), DefaultRecordJson());
}

Pending<> PullSourceManager::PushUnavailableAccount(std::string_view id) {
    return FirebaseManager::reference->SetBool(fmt::format("{}/{}/userAssetData/unavailableAccount", userPath, id),
                                               true);
}

// Play must not begin before the record exists: a save would take its absence for a deletion.
TaskOf<Result<>> PullSourceManager::StartNewGame() {
    const auto write = co_await WritePatiently(RecordPath(), DefaultRecordJson(), kPushFault);
    // After a refused write the game in memory is left alone.
    if (write) LocalDataManager::Instance->SetDefaultLocalData(UserId(), FirebaseManager::DefaultName());
    co_return write;
}

// The game in memory becomes the account's first record.
TaskOf<Result<>> PullSourceManager::StoreLocalGame() {
    const auto write = co_await WritePatiently(RecordPath(), LiveRecord().ToJsonText(), kPushFault);
    if (!write) co_return write;
    // Set only once the record is stored; until then PushAllUserData() still treats the game as
    // another account's.
    LocalDataManager::localUserId = UserId();
    LocalDataManager::Instance->SaveLocalData();
    co_return {};
}

TaskOf<Result<std::optional<std::string>>> PullSourceManager::SyncDownLastUserDevice() {
    using Holder = std::optional<std::string>;
    const auto holder = co_await ReadPatiently(DevicePath(), kDeviceFault, kDeviceRetrySeconds);
    if (!holder) co_return *holder.Error();
    // A key that holds no text gives an empty string, which matches no device but is not the empty
    // optional that PushOnceIE() takes for a deleted record.
    if (holder->Exists()) co_return Holder(holder->Text().value_or(""));

    const auto record = co_await ReadPatiently(RecordPath(), kDeviceFault, kDeviceRetrySeconds);
    if (!record) co_return *record.Error();
    // Only under the normal root can a record count as lost. Under the development root a missing
    // one is written again from the game in memory.
    if (!record->Exists() && userPath == normalUserPath) {
        // A game begun in test mode has no record here yet, which is not the same as having lost it.
        const std::string testPath = fmt::format("{}/{}/lastDeviceID", devUserPath, UserId());
        const auto tester = co_await ReadPatiently(testPath, kDeviceFault, kDeviceRetrySeconds);
        if (!tester) co_return *tester.Error();
        if (!tester->Exists()) co_return Holder();
    }

    // An existing record lacks just the device key, so that alone is written; a missing one is
    // stored whole, with the key in it.
    const auto write = co_await (record->Exists() ? SyncUpLastUserDevice() : StoreLocalGame());
    if (!write) co_return *write.Error();
    co_return Holder(Device::Id());
}

TaskOf<Result<>> PullSourceManager::SyncUpLastUserDevice() {
    // SetJson() takes JSON, so Dump() puts the id in quotes: ab1 is sent as "ab1".
    return WritePatiently(DevicePath(), Json(Device::Id()).Dump(), "Sync up last user device fault");
}

}  // namespace wk
