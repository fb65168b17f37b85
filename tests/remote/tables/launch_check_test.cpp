/*
 * Sets the host's maintenance and version nodes and checks what the game makes of them: whether
 * play starts, which user path it takes and whether saves leave the device. The first test walks
 * through the possible answers with a new launch for each; the other two switch maintenance on
 * under a running game, once for a player and once for a developer. The request log and the stored
 * level show what reached the host.
 */
#include "foundation/app/game_controller.hpp"
#include "remote/account_test.hpp"

namespace wk {
namespace {

using testing::IsEmpty;

class LaunchCheckTest : public AccountTest {
protected:
    // The flag is static and would otherwise carry over into the next test.
    void TearDown() override { PullSourceManager::isDev = false; }

    // What the host has been asked to change since `from`.
    std::vector<std::string> WritesSince(std::size_t from) const {
        // The log position taken earlier serves as the start; reads and requests outside the
        // database are then dropped.
        const std::vector<std::string>& log = Host().Log();
        std::vector<std::string> writes(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
        std::erase_if(writes, [](const std::string& line) {
            return line.starts_with("GET ") || line.find(" /db/") == std::string::npos;
        });
        return writes;
    }
};

TEST_F(LaunchCheckTest, TheTwoNodesDecideWhetherAndWhereTheGameIsPlayed) {
    const std::string installed = Device::AppVersion();
    // The text "true" counts as active just as the boolean does. "Dev users" is the path both in
    // maintenance and for a build newer than the announced one, but only the latter is a test
    // game.
    const struct {
        const char* maintain;
        std::string version;  // announced
        const char* seen;     // what the player is left with
        const char* userPath;
        bool isTestGame;
    } kCases[] = {
        // The version is not read at all during maintenance.
        {R"({"isActive": "true"})", "99.0", "\"Maintenance\"", "Dev users", false},
        // Whatever is missing is no maintenance, no link and no bonus.
        {R"({"url": "https://example.org"})", "99.0", "updatePanel", "Users", false},
        // A field more ranks above none, so this build is the older.
        {"null", installed + ".0", "updatePanel", "Users", false},
        {R"({"isActive": false})", "0.0.1", "", "Dev users", true},
    };
    int launch = 0;
    for (const auto& [maintain, version, seen, userPath, isTestGame] : kCases) {
        SCOPED_TRACE(version);
        // A folder of its own keeps one launch from finding the saved data of the one before.
        options.dataFolder = folder.Path() / std::to_string(++launch);
        Launch();
        Put("Maintain", maintain);
        Put("Version/ver android", Json(version).Dump());
        Put("Version/link android", "null");
        Put("Version/diamond update ver", "null");
        // An empty text stands for no notice at all: the wait then ends when play begins.
        const std::string target = seen;
        ASSERT_TRUE(session->RunFor(
            30, [&] { return target.empty() ? FirebaseManager::Instance->IsPlaying() : Sees(target); }));
        EXPECT_EQ(PullSourceManager::userPath, userPath);
        EXPECT_EQ(GameController::isTestGame, isTestGame);
        if (target == "updatePanel") {
            EXPECT_EQ(PullSourceManager::linkStore, "");
            EXPECT_EQ(PullSourceManager::diamondUpdateVer, 0);
            EXPECT_FALSE(FirebaseManager::IsSignedIn());
        }
        if (launch == 1) EXPECT_EQ(PullSourceManager::verGame, "");
        Kill();
    }
}

TEST_F(LaunchCheckTest, MaintenanceKeepsEverySaveOnTheDevice) {
    BootAtLevel7();
    Level() = 8;
    Put("Maintain/isActive", "true");
    ASSERT_TRUE(Play("until \"Maintenance\""));
    // Taken once the notice is up, so that earlier writes do not count.
    const std::size_t since = Host().Log().size();
    Away(5);
    RunSeconds(30);
    EXPECT_THAT(WritesSince(since), IsEmpty());
    EXPECT_EQ(Host().Get("Dev users"), "null");

    Put("Maintain/isActive", "false");
    KillAndLaunch();
    Enter();
    // The level survived the kill, and one save period later it is on the host as well.
    EXPECT_EQ(Level(), 8);
    RunSeconds(kSavePeriod);
    EXPECT_EQ(StoredLevel(), "8");
}

TEST_F(LaunchCheckTest, ADeveloperGoesOnSavingThroughMaintenance) {
    BootAtLevel7();
    // Set before maintenance begins, so the game never meets the node as an ordinary player.
    PullSourceManager::isDev = true;
    Put("Maintain/isActive", "true");
    Level() = 8;
    RunSeconds(kSavePeriod);
    EXPECT_TRUE(FirebaseManager::Instance->IsPlaying());
    EXPECT_EQ(StoredLevel(), "8");
}

}  // namespace
}  // namespace wk
