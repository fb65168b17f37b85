/*
 * Exercises the reading of other players' data from the test host: the list of recent ids, the
 * profile and the city. GetPlayerProfile reads the record and its answer is kept for the run;
 * GetPlayerMap serves the city from what that read left behind, so the order of the two calls
 * matters. Without a real record both still answer, with the id cut to eight letters as the name
 * and a default city.
 */
#include "worldmap/players/player_profile_manager.hpp"

#include "remote/account_test.hpp"

namespace wk {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

class PlayerProfileManagerTest : public AccountTest {
protected:
    static PlayerProfileManager& Players() { return *PlayerProfileManager::Instance; }

    // The id is Rival and the stored name is Mara, so a test can tell a record that was read from
    // a fallback, which shows the id.
    void PutRival() const {
        ASSERT_TRUE(Host().Put("Users/Rival", R"({"userName": "Mara", "userAssetData": {"level": 12, "avaId": 3},
            "goldMineData": {"listGoldFactory": [{"tier": 2}, {"tier": 1}]}})"));
    }
};

TEST_F(PlayerProfileManagerTest, TheListIsFullWhateverTheSharedOneHeld) {
    Boot();
    for (const char* shared : {"[]", R"([{"id": "Rival"}])"}) {
        for (const bool isDev : {false, true}) {
            PullSourceManager::isDev = isDev;
            // Each pass overwrites the shared list, so an id added by one pass cannot be found by
            // the next.
            ASSERT_TRUE(Host().Put("Recent users", shared));
            Players().InitListRecentUsers();
            // From the second pass on the flag was already true, so this also shows that a new
            // call lowers it until the list is ready.
            EXPECT_FALSE(Players().isListReady);
            RunSeconds(1);
            EXPECT_TRUE(Players().isListReady);
            EXPECT_THAT(Players().listRecentId, SizeIs(300)) << shared << isDev;
            EXPECT_THAT(Players().listRecentId, Not(Contains(UserId())));
            // With isDev set the player's own id stays out of the shared list; otherwise it is
            // added.
            EXPECT_EQ(Host().Get("Recent users").find(UserId()) != std::string::npos, !isDev) << shared;
        }
    }
    // The flag is static and would carry over into later tests.
    PullSourceManager::isDev = false;
}

TEST_F(PlayerProfileManagerTest, AVisitDuringTheFirstReadWaitsForItAndGetsTheRealCity) {
    Boot();
    PutRival();
    const Future<std::pair<bool, PlayerProfileData>> first;
    // Started without being awaited, so the second request arrives while the first read is still
    // under way.
    PullSourceManager::Instance->Start(KeepResult(Players().GetPlayerProfile("Rival"), first));
    const auto [isReal, profile] = Await(Players().GetPlayerProfile("Rival"));
    EXPECT_TRUE(isReal);
    EXPECT_EQ(profile.playerName, "Mara");
    EXPECT_EQ(profile.levelPlayer, 12);
    RunFrames(2);
    ASSERT_TRUE(first.IsReady());
    EXPECT_EQ(first.Result().second.playerName, "Mara");

    EXPECT_THAT(Await(Players().GetPlayerMap("Rival")).factoryTiers, ElementsAre(2, 1));
    // Read once a run: a change since is not seen.
    ASSERT_TRUE(Host().Put("Users/Rival/goldMineData/listGoldFactory", R"([{"tier": 3}])"));
    EXPECT_THAT(Await(Players().GetPlayerMap("Rival")).factoryTiers, ElementsAre(2, 1));
    // Two profile requests and two map requests share one entry.
    EXPECT_THAT(Players().listViewedPlayerData, SizeIs(1));
}

TEST_F(PlayerProfileManagerTest, NobodyKnownHasTheDefaultCityAndAShortName) {
    Boot();
    PutRival();
    // Never profiled: no read is made, and the id stays unknown for the run.
    const PlayerMapData city = Await(Players().GetPlayerMap("Rival"));
    EXPECT_TRUE(city.isLoadMapData);
    EXPECT_THAT(city.factoryTiers, ElementsAre(0));
    EXPECT_THAT(city.buildingUpgradeNumber, Each(0));
    EXPECT_FALSE(Await(Players().GetPlayerProfile("Rival")).first);

    // Ten letters are cut to eight, while Al and Rival/x fit and stay whole. The id with a slash
    // reads like a path below the stored record, and still counts as nobody.
    for (const auto& [id, name] :
         {std::pair{"ABCDEFGHIJ", "ABCDEFGH"}, {"", ""}, {"Al", "Al"}, {"Rival/x", "Rival/x"}}) {
        const auto [isReal, profile] = Await(Players().GetPlayerProfile(id));
        EXPECT_FALSE(isReal) << id;
        EXPECT_EQ(profile.playerName, name);
        EXPECT_THAT(profile.recordRanks, ElementsAre(0, 0, 0, 0, 0, 0, 0));
        EXPECT_THAT(Await(Players().GetPlayerMap(id)).factoryTiers, ElementsAre(0));
    }
}

TEST_F(PlayerProfileManagerTest, AFailedReadStillAnswers) {
    Boot();
    PutRival();
    // One read under Users fails. The wait must still end, with the id as the name, or a caller
    // would hang on it.
    Host().Fail(1, DirectTransport::Fault::ServerError, "Users");
    const auto [isReal, profile] = Await(Players().GetPlayerProfile("Rival"));
    EXPECT_FALSE(isReal);
    EXPECT_EQ(profile.playerName, "Rival");
}

TEST_F(PlayerProfileManagerTest, ARandomNameIsAtMostEightLetters) {
    Boot();
    RunSeconds(1);
    for (int i = 0; i < 20; ++i) EXPECT_LE(Players().GetRandomNameId().size(), 8);
}

}  // namespace
}  // namespace wk
