/*
 * Reads other players' names, profiles and towns from the remote database, and looks after the
 * list of recent players and the register of reserved names. The pulls that take an id check it
 * before it enters a path, and profile and map values are brought within bounds before they are
 * handed on. Parts that are absent or fail to load mostly turn into defaults.
 */
#include <fmt/format.h>

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "city/data/level_limit.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "foundation/app/debug_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

// By ResourceHouseType.
constexpr std::array kHousePaths{"normalHouse", "turbine", "garage", "hospital", "securities/0", "barriers/0"};

Database& Remote() { return *FirebaseManager::reference; }
std::string OwnId() { return FirebaseManager::auth->UserId(); }
// Each name is a node of its own whose text is the holder's id, so one read tells whether it is
// taken and by whom.
std::string NamePath(std::string_view name) { return fmt::format("User names/{}", name); }

// Ids come from other players, and must not steer a read anywhere else.
bool IsAccountId(std::string_view id) {
    // The empty id is refused too. "aB3" passes, while "a/b" does not, since its slash would add a
    // level to the path.
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Other players are always the real ones, in test mode too.
Pending<Snapshot> ReadPart(std::string_view id, std::string_view part) {
    return Remote().Get(fmt::format("{}/{}/{}", PullSourceManager::normalUserPath, id, part));
}

int IntOf(const Snapshot& node) { return node.Int().value_or(0); }
// A failed read, a missing node and a value that is no number all give 0, so one lost part does
// not spoil a whole profile.
int IntOf(const Result<Snapshot>& read) { return read ? IntOf(*read) : 0; }

// Values keep their index, because an entry that is no number becomes 0 and is not dropped. With a
// key, the number is taken from that child of each entry.
std::vector<int> IntsOf(const Snapshot& list, std::string_view key = {}) {
    std::vector<int> values;
    for (int i = 0; i < list.ChildrenCount(); ++i)
        values.push_back(IntOf(key.empty() ? list.Child(i) : list.Child(i).Child(key)));
    return values;
}

// Their owners may write these, so they are brought within what the screens can show.
void KeepInBounds(PlayerProfileData& profile) {
    // An id out of range falls back to picture 0, not to the nearest end: both -1 and AvaCount
    // give 0.
    if (profile.avaId < 0 || profile.avaId >= LoadSource::AvaCount) profile.avaId = 0;
    profile.levelPlayer = SoundLevel(profile.levelPlayer);
    profile.vip = std::clamp(profile.vip, 0, UserAssetManager::vipMax);
    // Brings the list to exactly kRecordCount, cutting what is too much and filling up with
    // kNoRank. The clamp after it needs kNoRank to be no greater than kTopRank.
    profile.recordRanks.resize(RecordsData::kRecordCount, RecordsData::kNoRank);
    for (int& rank : profile.recordRanks) rank = std::clamp(rank, RecordsData::kNoRank, RecordManager::kTopRank);
}

void KeepInBounds(PlayerMapData& map) {
    // Too long a list is cut, but a short one stays short, unlike the ranks above.
    if (std::ssize(map.factoryTiers) > GoldFactoryDataManager::maxFactoryNumb)
        map.factoryTiers.resize(GoldFactoryDataManager::maxFactoryNumb);
    for (int& tier : map.factoryTiers) tier = std::clamp(tier, 0, GoldFactoryDataManager::factoryTierMax);
    for (int& level : map.buildingUpgradeNumber) level = SoundLevel(level);
    for (int& level : map.resourceHouseUpgradeNumber) level = SoundLevel(level);
}

}  // namespace

TaskOf<Result<std::vector<std::string>>> PullSourceManager::PullListRecentUser() {
    const auto list = co_await Remote().Get("Recent users");
    if (!list) co_return *list.Error();
    std::vector<std::string> ids;
    // Entries without a text id are left out, so a position in the result need not be the order
    // under which it was stored. The ids go out unchecked; the pulls below test them.
    for (const Snapshot& entry : list->Children())
        if (auto id = entry.Child("id").Text()) ids.push_back(std::move(*id));
    co_return ids;
}

Pending<> PullSourceManager::PushIdUserToRecentList(int order) {
    // Replaces whoever stood at that order; choosing the place is up to the caller.
    return Remote().SetText(fmt::format("Recent users/{}/id", order), OwnId());
}

// A refused id, a failed read and a missing or empty name all come back as nullopt, so the caller
// cannot tell them apart.
TaskOf<std::optional<std::string>> PullSourceManager::PullPlayerName(std::string id, std::string root) {
    if (!IsAccountId(id)) co_return std::nullopt;
    const auto read = co_await Remote().Get(fmt::format("{}/{}/userName", root, id));
    const auto name = read ? read->Text() : std::nullopt;
    co_return name == "" ? std::nullopt : name;
}

Task PullSourceManager::RestoreOwnName() {
    if (LocalDataManager::localUserName != LocalData::kUnknown) co_return;
    const std::string id = OwnId();
    const auto name = co_await PullPlayerName(id, userPath);
    // Both conditions are tested again, because the account or the name may have changed during
    // the read, and a late answer must not overwrite the newer state.
    if (id != OwnId() || LocalDataManager::localUserName != LocalData::kUnknown) co_return;
    // A failed read ends in the default name as well, and a stored kUnknown counts as no name.
    LocalDataManager::localUserName = name && *name != LocalData::kUnknown ? *name : FirebaseManager::DefaultName();
    DebugManager::Log("check device id done");
}

// Has three answers: nullopt when the name could not be read, false with a short id for a name
// when there is no such player, and true with the filled profile.
TaskOf<std::optional<std::pair<bool, PlayerProfileData>>> PullSourceManager::PullPlayerProfileData(std::string id) {
    PlayerProfileData profile;
    profile.playerName = FirebaseManager::ShortId(id);
    if (!IsAccountId(id)) co_return std::pair{false, profile};
    const auto read = co_await Remote().Get(fmt::format("{}/{}/userName", normalUserPath, id));
    if (!read) co_return std::nullopt;
    const auto name = read->Text();
    if (!name || name->empty()) co_return std::pair{false, profile};
    profile.playerName = *name;

    // All four parts are asked for before the first is awaited, so their waits can overlap and do
    // not add up.
    const auto avaId = ReadPart(id, "userAssetData/avaId");
    const auto level = ReadPart(id, "userAssetData/level");
    const auto ranks = ReadPart(id, "recordsData/recordRanks");
    const auto vip = ReadPart(id, "userAssetData/vip");
    profile.avaId = IntOf(co_await avaId);
    profile.levelPlayer = IntOf(co_await level);
    // Ranks not stored are ranks not earned.
    profile.recordRanks.clear();
    // After a failed read the list stays empty, and KeepInBounds fills it with kNoRank.
    if (const auto read = co_await ranks) profile.recordRanks = IntsOf(*read);
    profile.vip = IntOf(co_await vip);
    KeepInBounds(profile);
    co_return std::pair{true, profile};
}

TaskOf<PlayerMapData> PullSourceManager::PullPlayerMapData(std::string id) {
    PlayerMapData map{.isLoadMapData = true};
    // A refused id yields an empty map still marked as loaded, and so do failed reads; the caller
    // gets no error.
    if (!IsAccountId(id)) co_return map;

    const auto factories = ReadPart(id, "goldMineData/listGoldFactory");
    const auto buildings = ReadPart(id, "buildingData/upgradeNumber");
    const auto houses = ReadPart(id, "resourcesData");
    if (const auto read = co_await factories) map.factoryTiers = IntsOf(*read, "tier");
    if (const auto read = co_await buildings)
        for (int i = 0; i < std::ssize(map.buildingUpgradeNumber); ++i)
            map.buildingUpgradeNumber[i] = IntOf(read->Child(i));
    // Path i fills number i, so kHousePaths must keep the order of the type. For "securities/0"
    // the level comes from entry 0 of that list.
    if (const auto read = co_await houses)
        for (std::size_t i = 0; i < kHousePaths.size(); ++i)
            map.resourceHouseUpgradeNumber[i] = IntOf(read->Child(kHousePaths[i]).Child("upgradeNumber"));
    KeepInBounds(map);
    co_return map;
}

// A reset leaves the player's reservation behind, and they may take that name again.
TaskOf<bool> PullSourceManager::CheckUniqueName(std::string name) {
    const auto holder = co_await Remote().Get(NamePath(name));
    // A failed read counts as taken, so no name is promised without an answer from the host.
    co_return holder && (!holder->Exists() || holder->Text() == OwnId());
}

TaskOf<bool> PullSourceManager::PushUserName(std::string name) {
    // This write is what reserves the name, as CheckUniqueName only looks. False means that the
    // write failed and the name is not reserved by it.
    const auto claim = co_await Remote().SetText(NamePath(name), OwnId());
    co_return static_cast<bool>(claim);
}

// A default name was never reserved, so somebody else may hold it. The host lets only the holder remove one.
void PullSourceManager::RemoveOldName(std::string_view name) { Remote().Remove(NamePath(name)); }

}  // namespace wk
