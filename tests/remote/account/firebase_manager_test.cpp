/*
 * Plays through the life of an account in the running game: periodic saves, outages, logging out,
 * revoked sessions, and a change of account. Each test sets the level in memory, disturbs the
 * host, the session or the save file, lets game time run, and then compares the level in memory
 * with the one stored on the host. The fixture starts signed in at level 7, so 7 marks the old
 * progress, and anything below it a new city.
 */
#include "remote/account_test.hpp"

namespace wk {
namespace {

class FirebaseManagerTest : public AccountTest {
protected:
    void SetUp() override {
        BootAtLevel7();
        // Taken once the boot has signed in, and not updated later: after a change of account it
        // still names the first record.
        path = "Users/" + UserId();
    }
    void Link() {
        FirebaseManager::auth->LinkWithCredential({"facebook", "ada", "open sesame"});
        RunSeconds(1);
    }
    // Ends the session behind the game's back, by sending the stored token to the host directly.
    // The game finds out only from a later refusal, which is why this waits for the notice.
    void RevokeSession() {
        const Json stored = Json::Parse(ReadFile(folder.Path() / "session.json").value()).value();
        const auto revocation = Host().Start({.method = "POST",
                                              .url = std::string(DirectTransport::kUrl) + "/auth/sign-out",
                                              .token = std::string(stored["token"].AsString().value())});
        ASSERT_TRUE(Play("until noticeText"));
    }
    void SignInAgain() {
        ASSERT_TRUE(Play("until fbLoginBtn\nwait 1\ntap fbLoginBtn\nwait 1\ninclude shared/enter_key.pilot"));
        Enter();
    }

    std::string path;
};

TEST_F(FirebaseManagerTest, ARecordWithoutADeviceIsKeptButADeletedOneStartsOver) {
    Put(path + "/lastDeviceID", "null");
    RunSeconds(kSavePeriod);
    EXPECT_EQ(StoredLevel(), "7");
    EXPECT_EQ(Host().Get(path + "/lastDeviceID"), Json(Device::Id()).Dump());

    // Now the whole record goes, not just the device, and that resets the level in memory too.
    Put(path, "null");
    RunSeconds(kSavePeriod + 5);
    EXPECT_LT(Level(), 7);
    EXPECT_EQ(StoredLevel(), std::to_string(Level()));
    EXPECT_TRUE(FirebaseManager::Instance->IsPlaying());
}

TEST_F(FirebaseManagerTest, SavesDuringAnOutageShareOneSlowRetry) {
    session->SetHostUp(false);
    Level() = 8;
    for (int save = 0; save < 5; ++save) FirebaseManager::Instance->SaveData();
    RunSeconds(10);
    // The limit covers all five saves together over ten seconds.
    EXPECT_THAT(Host().Log(), testing::Contains(testing::HasSubstr("lastDeviceID")).Times(testing::Lt(25)));
    EXPECT_TRUE(Sees("\"Reconnecting...\""));
    session->SetHostUp(true);
    RunSeconds(3);
    EXPECT_FALSE(Sees("\"Reconnecting...\""));
    EXPECT_EQ(StoredLevel(), "8");
}

TEST_F(FirebaseManagerTest, LoggingOutPushesFirstEvenIfOneTryFails) {
    Link();
    Level() = 8;
    Host().Fail(1, DirectTransport::Fault::ServerError, "PUT");
    FirebaseManager::Instance->LogOut();
    ASSERT_TRUE(Play("until loginPanel\nnot-see noticeText"));
    // The level in memory has already dropped, so the 8 seen after signing in must have been
    // restored.
    EXPECT_LT(Level(), 7);
    SignInAgain();
    EXPECT_EQ(Level(), 8);
}

TEST_F(FirebaseManagerTest, LoggingOutWithoutTheHostKeepsTheGameForThePlayersReturn) {
    Link();
    Level() = 8;
    // No time passes between setting the level and the outage, so the host still has 7 and the 8
    // can only come from what the device kept.
    session->SetHostUp(false);
    FirebaseManager::Instance->LogOut();
    RunSeconds(8);
    EXPECT_FALSE(FirebaseManager::IsSignedIn());
    session->SetHostUp(true);
    SignInAgain();
    EXPECT_EQ(Level(), 8);
}

TEST_F(FirebaseManagerTest, AnotherAccountsCityReplacesAKeptOneOnlyWithConsent) {
    Link();
    FirebaseManager::Instance->LogOut();
    ASSERT_TRUE(Play("until guestLoginBtn\nwait 1\ntap guestLoginBtn"));
    Enter();
    Level() = 3;
    RevokeSession();
    // Stops at the open question, so that each use can go on with its own answer.
    const std::string warned =
        "until fbLoginBtn\nwait 1\ntap fbLoginBtn\nwait 1\ninclude shared/enter_key.pilot\nuntil \"Replace "
        "City?\"\nwait 1\n";
    ASSERT_TRUE(Play(warned + "back\nuntil noticeText"));
    EXPECT_FALSE(FirebaseManager::IsSignedIn());
    EXPECT_EQ(Level(), 3);

    // A relaunch is no answer.
    ASSERT_TRUE(Play(warned));
    KillAndLaunch();
    ASSERT_TRUE(Play("until \"Replace City?\"\nwait 1"));
    EXPECT_EQ(Level(), 3);
    Tap("\"Continue\"");
    Enter();
    EXPECT_EQ(Level(), 7);
}

TEST_F(FirebaseManagerTest, AFileThatCouldNotBeWrittenIsNotPushedOverNewerProgress) {
    // Nor is an earlier version's, which is older still.
    std::filesystem::copy_file(folder.Path() / ("kwv.pqj" + Device::AppVersion()), folder.Path() / "kwv.pqj0.9.0");
    // A directory with the name of the temporary file makes each save to disk fail, while pushes
    // to the host go on. The file left behind still says 7, and the host has 8.
    const auto obstacle = folder.Path() / ("kwv.pqj" + Device::AppVersion() + ".new");
    std::filesystem::create_directory(obstacle);
    Level() = 8;
    RunSeconds(kSavePeriod);
    Kill();
    std::filesystem::remove(obstacle);
    Launch();
    Enter();
    EXPECT_EQ(Level(), 8);
}

TEST_F(FirebaseManagerTest, ASessionThatEndsDuringPlayResumesAfterSigningInAgain) {
    Link();
    Level() = 8;
    RevokeSession();
    SignInAgain();
    RunSeconds(kSavePeriod);
    EXPECT_EQ(StoredLevel(), "8");
}

TEST_F(FirebaseManagerTest, AnAbandonedAccountCannotTouchTheNextOne) {
    FirebaseManager::Instance->AbandonGuestAccount();
    ASSERT_TRUE(Play("until guestLoginBtn\nwait 1\ntap guestLoginBtn"));
    Enter();
    EXPECT_LT(Level(), 7);
    EXPECT_EQ(Host().Get(path + "/userAssetData/unavailableAccount"), "true");

    // Another device in the old record would matter to a game that still followed it; the new
    // account has to stay signed in.
    Put(path + "/lastDeviceID", R"("tablet")");
    RunSeconds(3);
    EXPECT_TRUE(FirebaseManager::IsSignedIn());
}

}  // namespace
}  // namespace wk
