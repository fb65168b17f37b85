/*
 * Supplies the ids behind the map's rival cities and remembers each profile and city map read for
 * them. The first request for an id adds an entry and, for a profile, starts a read; callers then
 * wait on flags that the read tasks set. What was read and how far the reads have come lie in two
 * deques matched by index, which grow together in Add.
 */
#include "worldmap/players/player_profile_manager.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

constexpr int kMadeUpIdLength = 10;

// Letters from A to Y.
std::string MadeUpId() {
    std::string id(kMadeUpIdLength, 'A');
    for (char& letter : id) letter = static_cast<char>(Random::Range(int{'A'}, int{'Z'}));
    return id;
}

}  // namespace

void PlayerProfileManager::InitListRecentUsers() {
    // Lowered before the read starts, so that cities set up meanwhile wait for the new list.
    isListReady = false;
    Restart(reading, InitListRecentUsersIE());
}

// However the read went, the world map gets its full list: its cities stand at fixed indices.
Task PlayerProfileManager::InitListRecentUsersIE() {
    const auto shared = co_await PullSourceManager::PullListRecentUser();
    std::vector<std::string> ids = shared ? *shared : std::vector<std::string>();
    // Takes the player's own id out and, by the number erased, tells whether the shared list
    // already had it.
    const bool isListed = std::erase(ids, FirebaseManager::auth->UserId()) > 0;
    if (shared && !isListed && !PullSourceManager::isDev) {
        // Counted before made-up ids are added, so the index drawn is a slot of the shared list:
        // 40 ids give 0 to 39, an empty list gives 0.
        const int count = static_cast<int>(ids.size());
        PullSourceManager::PushIdUserToRecentList(count > 0 ? Random::Range(0, count) : 0);
    }
    while (std::ssize(ids) < kRecentCount) ids.push_back(MadeUpId());
    listRecentId = std::move(ids);
    isListReady = true;
}

std::string PlayerProfileManager::GetRandomNameId() const {
    if (listRecentId.empty()) return FirebaseManager::ShortId(MadeUpId());
    return FirebaseManager::ShortId(listRecentId[Random::Range(0, static_cast<int>(listRecentId.size()))]);
}

ViewedPlayerData* PlayerProfileManager::Viewed(std::string_view id) {
    const auto entry = std::ranges::find(listViewedPlayerData, id, &ViewedPlayerData::id);
    return entry == listViewedPlayerData.end() ? nullptr : &*entry;
}

// The id must already have an entry; for an unknown one the index would be one past the end of
// reads.
PlayerProfileManager::Reads& PlayerProfileManager::ReadsOf(std::string_view id) {
    const auto entry = std::ranges::find(listViewedPlayerData, id, &ViewedPlayerData::id);
    return reads[static_cast<std::size_t>(entry - listViewedPlayerData.begin())];
}

// Does not look for duplicates, so callers check Viewed first.
ViewedPlayerData& PlayerProfileManager::Add(std::string id) {
    reads.emplace_back();
    return listViewedPlayerData.emplace_back(ViewedPlayerData{.id = std::move(id)});
}

// The id is taken by value because the coroutine still uses it after its waits, when a caller's
// string may be gone.
TaskOf<std::pair<bool, PlayerProfileData>> PlayerProfileManager::GetPlayerProfile(std::string id) {
    if (!Viewed(id)) {
        Add(id);
        Start(ReadProfileIE(id));
    }
    co_await Until([this, &id] { return ReadsOf(id).isProfileDone; });
    const ViewedPlayerData& entry = *Viewed(id);
    co_return std::pair{entry.isRealId, entry.profileData};
}

Task PlayerProfileManager::ReadProfileIE(std::string id) {
    auto answer = co_await PullSourceManager::PullPlayerProfileData(id);
    ViewedPlayerData& entry = *Viewed(id);
    Reads& read = ReadsOf(id);
    read.isProfileFailed = !answer;
    if (answer) {
        entry.isRealId = answer->first;
        entry.profileData = std::move(answer->second);
    } else {
        entry.profileData.playerName = FirebaseManager::ShortId(id);
    }
    // Set after a failed read too, or everyone waiting for this profile would wait for ever.
    read.isProfileDone = true;
}

bool PlayerProfileManager::IsProfileUnread(std::string_view id) { return Viewed(id) && ReadsOf(id).isProfileFailed; }

TaskOf<PlayerMapData> PlayerProfileManager::GetPlayerMap(std::string id) {
    if (!Viewed(id)) {
        ViewedPlayerData& entry = Add(id);
        entry.profileData.playerName = FirebaseManager::ShortId(id);
        entry.mapData.isLoadMapData = true;
        // Marked done though nothing was read: a later GetPlayerProfile returns this entry at
        // once, with the short id as its name.
        ReadsOf(id).isProfileDone = true;
        co_return entry.mapData;
    }
    // Whether the player is real is known only once the profile has answered.
    co_await Until([this, &id] { return ReadsOf(id).isProfileDone; });
    ViewedPlayerData& entry = *Viewed(id);
    // A player who is not real has no map to read, so the one in the entry counts as loaded.
    if (!entry.mapData.isLoadMapData && !entry.isRealId) entry.mapData.isLoadMapData = true;
    if (!entry.mapData.isLoadMapData) {
        // Later callers find the flag raised and go straight to the wait below, so one read serves
        // them all.
        if (Reads& read = ReadsOf(id); !read.isMapRunning) {
            read.isMapRunning = true;
            Start(ReadMapIE(id));
        }
        co_await Until([this, &id] { return Viewed(id)->mapData.isLoadMapData; });
    }
    co_return Viewed(id)->mapData;
}

Task PlayerProfileManager::ReadMapIE(std::string id) {
    PlayerMapData map = co_await PullSourceManager::PullPlayerMapData(id);
    // Flagged before the move, so that waiters see the flag and the finished map together.
    map.isLoadMapData = true;
    Viewed(id)->mapData = std::move(map);
}

}  // namespace wk
