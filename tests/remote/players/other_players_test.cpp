/*
 * Reads and writes what players see of each other: profiles, maps, names and the list of recent
 * users. Records are put on the host by hand, often incomplete or out of range, and then fetched
 * through PullSourceManager. Await() runs the game until such a call has finished. Several tests
 * make one request fail, to tell a missing record from a read that gave no answer.
 */
#include <fmt/format.h>

#include "remote/account/firebase_manager.hpp"
#include "remote/account_test.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "worldmap/players/player_profile_manager.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class OtherPlayersTest : public AccountTest {};

TEST_F(OtherPlayersTest, MissingAndBadKeysKeepTheirDefaults) {
    Boot();
    ASSERT_TRUE(Host().Put("Users/Rival", R"({"userName": "Mara", "userAssetData": {"level": 12, "avaId": "?"},
        "goldMineData": {"listGoldFactory": [{"tier": 2}, {"id": 1}]}, "buildingData": {"upgradeNumber": [4, 5]},
        "resourcesData": {"turbine": {"upgradeNumber": 3}, "barriers": [{"upgradeNumber": 7}]}})"));

    const auto [isFound, profile] = Await(PullSourceManager::PullPlayerProfileData("Rival")).value();
    EXPECT_TRUE(isFound);
    EXPECT_EQ(profile.playerName, "Mara");
    EXPECT_EQ(profile.levelPlayer, 12);
    // The avatar is text in the record, so it falls back to 0, just as the missing ranks become
    // -1.
    EXPECT_EQ(profile.avaId, 0);
    EXPECT_THAT(profile.recordRanks, ElementsAre(-1, -1, -1, -1, -1, -1, -1));

    const PlayerMapData map = Await(PullSourceManager::PullPlayerMapData("Rival"));
    EXPECT_THAT(map.factoryTiers, ElementsAre(2, 0));
    EXPECT_THAT(map.buildingUpgradeNumber, ElementsAre(4, 5, 0, 0, 0, 0));
    // Single houses and lists share this array: the turbine fills the second place and the one
    // barrier the last.
    EXPECT_THAT(map.resourceHouseUpgradeNumber, ElementsAre(0, 3, 0, 0, 0, 7));
}

TEST_F(OtherPlayersTest, ValuesOutOfRangeAreBroughtWithin) {
    Boot();
    ASSERT_TRUE(Host().Put("Users/Rival", R"({"userName": "Mara", "userAssetData": {"level": 2147483647, "avaId": 1000,
        "vip": -3}, "recordsData": {"recordRanks": [99, -7, 2]}, "goldMineData": {"listGoldFactory": [{"tier": 40}]}})"));

    const auto [isFound, profile] = Await(PullSourceManager::PullPlayerProfileData("Rival")).value();
    // The level is cut to its upper limit, but an unknown avatar goes back to 0 and not to the
    // nearest valid one.
    EXPECT_EQ(profile.levelPlayer, 9999);
    EXPECT_EQ(profile.avaId, 0);
    EXPECT_EQ(profile.vip, 0);
    // 99 comes down to 7, -7 comes up to -1, and 2 stays as it is.
    EXPECT_THAT(profile.recordRanks, ElementsAre(7, -1, 2, -1, -1, -1, -1));
    EXPECT_THAT(Await(PullSourceManager::PullPlayerMapData("Rival")).factoryTiers, ElementsAre(3));
}

TEST_F(OtherPlayersTest, UnknownAndHostileIdsAreNotFound) {
    Boot();
    // Plants a name below another player's record, where an id with a slash in it would find it if
    // ids were used as paths unchecked.
    ASSERT_TRUE(Host().Put("Users/Rival/resourcesData/userName", R"("planted")"));
    // For a player who is not found, the first eight characters of the id serve as the name.
    for (const auto& [id, name] :
         {std::pair{"ABCDEFGHIJ", "ABCDEFGH"}, {"Al", "Al"}, {"Rival/resourcesData", "Rival/re"}}) {
        const auto [isFound, profile] = Await(PullSourceManager::PullPlayerProfileData(id)).value();
        EXPECT_FALSE(isFound) << id;
        EXPECT_EQ(profile.playerName, name);
    }
}

// Nobody is made up from a read that failed: the caller knows it has no answer.
TEST_F(OtherPlayersTest, AProfileTheHostCouldNotGiveIsNoAnswer) {
    Boot();
    ASSERT_TRUE(Host().Put("Users/Rival", R"({"userName": "Mara"})"));
    Host().Fail(1, DirectTransport::Fault::ServerError, "Users/Rival");
    EXPECT_FALSE(Await(PullSourceManager::PullPlayerProfileData("Rival")).has_value());
    // Only the first request was made to fail, so the same call now gets its answer.
    EXPECT_EQ(Await(PullSourceManager::PullPlayerProfileData("Rival")).value().second.playerName, "Mara");
}

TEST_F(OtherPlayersTest, OnlyOthersNamesAreTakenAndOnlyOnesOwnIsRemoved) {
    Boot();
    ASSERT_TRUE(Host().Put("User names/Mara", R"("Rival")"));
    EXPECT_TRUE(Await(PullSourceManager::PushUserName("Ann")));
    EXPECT_FALSE(Await(PullSourceManager::PushUserName("Mara")));
    // The name belongs to Rival, so the call has to leave it in place; CheckUniqueName still
    // reports it as taken below.
    PullSourceManager::RemoveOldName("Mara");
    RunSeconds(1);
    EXPECT_EQ(Host().Get("User names/Ann"), fmt::format("\"{}\"", UserId()));
    // A player's own name counts as free for that player.
    EXPECT_TRUE(Await(PullSourceManager::CheckUniqueName("Ann")));
    EXPECT_FALSE(Await(PullSourceManager::CheckUniqueName("Mara")));

    Host().Fail(1, DirectTransport::Fault::ServerError, "User");
    // Nobody holds this name, but a failed read must not be taken as proof of that.
    EXPECT_FALSE(Await(PullSourceManager::CheckUniqueName("Free")));
}

TEST_F(OtherPlayersTest, ANewcomerJoinsTheRecentListButNotAfterAFailedRead) {
    Launch();
    // Put in place before start-up goes on, so that the game's own first read of the list is the
    // one that fails.
    ASSERT_TRUE(Host().Put("Recent users", R"([{"id": "Rival"}, {"name": "no id"}])"));
    Host().Fail(1, DirectTransport::Fault::ServerError, "Recent");
    Play("until settingBtn");
    PlayerProfileManager& players = *PlayerProfileManager::Instance;
    // Writing after a failed read could replace the list with one that lacks the others, so the
    // newcomer stays out for now.
    EXPECT_THAT(Host().Get("Recent users"), Not(HasSubstr(UserId())));
    EXPECT_EQ(players.listRecentId.size(), 300);

    players.InitListRecentUsers();
    RunSeconds(1);
    EXPECT_THAT(Host().Get("Recent users"), HasSubstr(UserId()));
    EXPECT_EQ(players.listRecentId.size(), 300);
    EXPECT_EQ(players.listRecentId.front(), "Rival");
}

}  // namespace
}  // namespace wk
