// What the game reads from and writes to the database: the launch checks, the tables and the player's own record.
//
// The operations are tasks for the caller to await. Unless it says otherwise, one outlasts an outage, and fails only
// when the host refuses it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.hpp"
#include "remote/data/firebase_common_data.hpp"
#include "services/result.hpp"
#include "worldmap/data/player_data.hpp"

namespace wk {

class Snapshot;
struct FirebaseUserData;

enum class LaunchCheck { Play, Maintain, Update };

class PullSourceManager : public Singleton<PullSourceManager> {
public:
    static constexpr std::string_view localJsonPath = "Data/FirebaseData/FirebaseData";
    static constexpr std::string_view normalUserPath = "Users";
    static constexpr std::string_view devUserPath = "Dev users";

    // `commonData` has been filled.
    static inline Event<> AfterPullCommonDataDone;
    // The player's record is in its managers, and signing in is done.
    static inline Event<> AfterUserDataReady;
    // Works on the development copies of the pages and records.
    static inline bool isDev = false;

    // Maintenance and version (launch_check.cpp)

    static inline bool isMaintain = false;
    static inline std::string urlMaintain;
    static inline std::string verGame;  // the one announced for the store
    static inline std::string linkStore;
    static inline int diamondUpdateVer = 0;
    // The root that the player's own record is written under. Empty until the check has run.
    static inline std::string userPath;

    static TaskOf<LaunchCheck> CheckMaintainAndUpgrade();

    // Tables (table_download.cpp)

    // The live tables. They are replaced once in a run, at sign-in, and only read from then on.
    static FirebaseCommonData commonData;
    static inline bool isPullCommonData = false;

    // Gives up on what it cannot get, and keeps the built-in tables for it. Fails only without a session.
    static TaskOf<Result<>> PullCommonData();
    // The tables that came with this build. Nothing, and a content fault, when they are missing or unreadable.
    static std::optional<FirebaseCommonData> LoadBuiltInCopy();

    // The signed-in player's record (sync/user_record.cpp)

    static inline bool isPullUserData = false;

    // Kept, and rebuilt in place at every call: every push names them.
    static const std::string& RecordPath();
    static const std::string& DevicePath();

    // Whether a pull would find one. True in case of doubt.
    static TaskOf<bool> HasOwnRecord();
    // Replaces the local game, or gives the account its first record. An unreadable record is `Invalid`; a failure
    // changes nothing.
    static TaskOf<Result<>> SyncDownUserData(std::string id, bool isSyncDownRealUser);
    // These three try once.
    static TaskOf<Result<>> PushAllUserData();
    static Pending<> PushDefaultUserData();
    static Pending<> PushUnavailableAccount(std::string_view id);

    // The device that holds the account. Nothing when the record is gone, and the game must start over.
    static TaskOf<Result<std::optional<std::string>>> SyncDownLastUserDevice();
    static TaskOf<Result<>> SyncUpLastUserDevice();
    // A default record for the account, and then a new game on this device.
    static TaskOf<Result<>> StartNewGame();

    // Other players and unique names (players/other_players.cpp). All of these try once.

    static TaskOf<Result<std::vector<std::string>>> PullListRecentUser();
    static Pending<> PushIdUserToRecentList(int order);
    // Nothing when there is no such record under `root`, or it cannot be read.
    static TaskOf<std::optional<std::string>> PullPlayerName(std::string id, std::string root);
    // Gives a game without a name the account's stored one, or else its default.
    static Task RestoreOwnName();
    // Whether the player exists, and the profile: a made-up player's is blank, and named after the id. Nothing when
    // the name cannot be read. In these two, what else cannot be read keeps its default.
    static TaskOf<std::optional<std::pair<bool, PlayerProfileData>>> PullPlayerProfileData(std::string id);
    static TaskOf<PlayerMapData> PullPlayerMapData(std::string id);
    // True only when the host has confirmed that nobody else holds it.
    static TaskOf<bool> CheckUniqueName(std::string name);
    // Claims it for this account, at once and only if nobody else holds it: true when the host has it so.
    static TaskOf<bool> PushUserName(std::string name);
    static void RemoveOldName(std::string_view name);

private:
    void OnCreate() override;

    static Task PullMaintainDetail();
    static Task PullVersionGameDetail();
    static Result<> PullUserData(const Snapshot& snapshot);
    static TaskOf<Result<>> StoreLocalGame();
    static const FirebaseUserData& LiveRecord();
};

}  // namespace wk
