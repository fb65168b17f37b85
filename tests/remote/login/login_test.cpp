/*
 * Starts the game again and again under bad conditions and checks which copy of the progress
 * survives: the save file on the device or the record on the host. A typical test boots at level
 * 7, changes one copy, kills the session, damages a file or the host's data, launches, and reads
 * the level once in the city. Kill() does not save, so only what was written before it remains on
 * the device. The later fixtures do the same for the downloaded tables and for single failed
 * requests.
 */
#include "engine/platform/application.hpp"
#include "remote/account_test.hpp"
#include "remote/tables/table_module.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/data/currency_card.hpp"

namespace wk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using LoginTest = AccountTest;

int Diamonds() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)].IntValue(); }

// As if the file had been written by the version before this one.
void FromAnEarlierVersion(const std::filesystem::path& folder) {
    // The version is part of the file's name, so a rename is enough. Call it between Kill() and
    // Launch(), when no game is running that could write the current name again.
    std::filesystem::rename(folder / ("kwv.pqj" + Device::AppVersion()), folder / "kwv.pqj0.9.0");
}

TEST_F(LoginTest, FirstStartNeedsNoChoiceAndABrokenSaveComesBackFromTheHost) {
    Launch();
    // Two seconds without the login panel show that a first start signs in by itself.
    EXPECT_FALSE(session->RunFor(2, [this] { return Sees("loginPanel"); }));
    Enter();
    Level() = 9;
    RunSeconds(15);
    EXPECT_EQ(StoredLevel(), "9");

    Kill();
    // What is left of the file is too short to load, so the 9 has to come from the host.
    TruncateSaveFile();
    Launch();
    Enter();
    EXPECT_EQ(Level(), 9);
}

TEST_F(LoginTest, AnUpdateKeepsWhatWasPlayedOfflineBeforeIt) {
    BootAtLevel7();
    ASSERT_TRUE(Play("host down"));
    // With the host down, level 9 reaches the save file only; the record still says 7.
    Level() = 9;
    RunSeconds(kSavePeriod);
    Kill();
    FromAnEarlierVersion(folder.Path());
    Launch();
    Enter();
    EXPECT_EQ(Level(), 9);
    RunSeconds(kSavePeriod);
    EXPECT_EQ(StoredLevel(), "9");
}

TEST_F(LoginTest, AfterAnUpdateWhatAnotherDevicePlayedMeanwhileWins) {
    BootAtLevel7();
    ASSERT_TRUE(Play("host down"));
    Level() = 9;
    RunSeconds(kSavePeriod);
    const std::string path = "Users/" + UserId();
    // Put() reaches the stored data even while the host is down for the game, so this stands for
    // play on another device during the outage.
    Put(path + "/lastDeviceID", R"("tablet")");
    Put(path + "/userAssetData/level", "12");
    Kill();
    FromAnEarlierVersion(folder.Path());
    Launch();
    ASSERT_TRUE(Play("until \"Another Device\"\nwait 1\ntap \"Continue\""));
    Enter();
    EXPECT_EQ(Level(), 12);
}

TEST_F(LoginTest, ADamagedHostStoreIsBegunAnewAndTheSaveBringsTheProgressBack) {
    BootAtLevel7();
    Level() = 9;
    RunSeconds(kSavePeriod);
    Kill();
    const auto store = folder.Path() / "host" / "host.sqlite";
    // Keeps the first 4096 bytes, with the SQLite header, so the file still passes for a database
    // at first sight. Growing it again fills the other seven blocks with zeros.
    std::filesystem::resize_file(store, 4096);
    std::filesystem::resize_file(store, 8 * 4096);  // a page that is all zeros
    Launch();
    ASSERT_TRUE(Play("until noticeText\nwait 1\ntap guestLoginBtn"));
    Enter();
    EXPECT_EQ(Level(), 9);
    EXPECT_EQ(StoredLevel(), "9");
    // The damaged store is set aside under a new name, not deleted.
    EXPECT_TRUE(std::filesystem::exists(store.string() + ".bad"));
}

TEST_F(LoginTest, AnUnreadableRecordIsLeftAsItIs) {
    BootAtLevel7();
    const std::string path = "Users/" + UserId();
    // Text where a number belongs makes the record unreadable, and with the save file cut short
    // there is no other copy to fall back on.
    Put(path + "/userAssetData/vip", R"("lots")");
    const std::string record = Host().Get(path);
    Kill();
    TruncateSaveFile();
    Launch();
    // Twenty seconds outlast the save period of 16, so a game that pushed a fresh city over the
    // record would be caught by the comparison below.
    ASSERT_TRUE(Play("until noticeText\nwait 20"));
    EXPECT_EQ(Host().Get(path), record);

    Put(path + "/userAssetData/vip", "0");
    Tap("guestLoginBtn");
    Enter();
    EXPECT_EQ(Level(), 7);
}

TEST_F(LoginTest, ASessionThatTheHostForgotTakesItsGameToTheNextAccount) {
    BootAtLevel7();
    const std::string forgotten = UserId();
    Kill();
    // The device keeps its session and its save file, but the host no longer knows the account.
    std::filesystem::remove_all(folder.Path() / "host");
    Launch();
    ASSERT_TRUE(Play("until noticeText"));

    // Not even the guest sign-in of a first visit may wipe it.
    KillAndLaunch();
    ASSERT_TRUE(Play("until noticeText\nwait 1\ntap guestLoginBtn"));
    Enter();
    EXPECT_NE(UserId(), forgotten);
    EXPECT_EQ(Level(), 7);
    EXPECT_EQ(StoredLevel(), "7");
}

TEST_F(LoginTest, ATakeoverGetsWhatTheOtherDevicePlayedMeanwhile) {
    BootAtLevel7();
    const std::string path = "Users/" + UserId();
    Put(path + "/lastDeviceID", R"("tablet")");
    Kill();
    TruncateSaveFile();
    Launch();
    ASSERT_TRUE(Play("until \"Another Device\"\nwait 1"));
    // The level changes while the question is already on screen, so a takeover that used the
    // record read before it would end at 7. The failed PUT then makes the game repeat its claim on
    // the account.
    Put(path + "/userAssetData/level", "12");
    Host().Fail(1, DirectTransport::Fault::ServerError, "PUT");
    Tap("\"Continue\"");
    Enter();
    EXPECT_EQ(Level(), 12);

    // This device holds the account now, and would push an outdated file over it.
    KillAndLaunch();
    Enter();
    EXPECT_EQ(Level(), 12);
}

TEST_F(LoginTest, MaintenanceDuringPlayKeepsAllProgress) {
    BootAtLevel7();
    Level() = 8;
    const int diamonds = Diamonds();
    // Each card is worth 5 diamonds, so the two shown below account for the 10 expected after the
    // relaunch.
    const auto card = [] { return std::make_shared<CurrencyCard>(LevelCard::COMMON, 5.0f, CurrencyType::diamond); };
    GetCardPanel::Instance->ShowCard({card(), card()});
    // The switch is text in capitals here and a plain boolean further down; both forms are
    // understood.
    Put("Maintain", R"({"isActive": "TRUE", "url": "https://example.org/news"})");
    // The host may well be stopped for the work.
    ASSERT_TRUE(Play("until \"Maintenance\"\nhost down\nwait 30\ntap \"Open\"\nwait 1\nhost up"));
    EXPECT_THAT(session->OpenedLinks(), ElementsAre("https://example.org/news"));
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Host().Get("Dev users"), "null");

    Put("Maintain/isActive", "false");
    KillAndLaunch();
    Enter();
    EXPECT_EQ(Level(), 8);
    EXPECT_EQ(Diamonds(), diamonds + 10);
}

TEST_F(LoginTest, ProgressOutlastsTestMode) {
    Launch();
    // This is no version number, so start-up stays at the check until a usable one is published.
    Put("Version/ver android", R"("soon")");
    ASSERT_TRUE(Play("wait 6\nsee \"Checking version\""));
    // A published version older than the running one puts the game in test mode, where it stores
    // its records under "Dev users" and leaves "Users" alone.
    Put("Version/ver android", R"("0.0.1")");
    Enter();
    Level() = 4;
    RunSeconds(kSavePeriod);
    EXPECT_EQ(StoredLevel("Dev users"), "4");
    EXPECT_EQ(StoredLevel(), "null");

    Put("Version/ver android", Json(Device::AppVersion()).Dump());
    KillAndLaunch();
    Enter();
    EXPECT_EQ(StoredLevel(), "4");

    // With the test record gone, the 4 has to be carried over from the normal game.
    Put("Dev users", "null");
    Put("Version/ver android", R"("0.0.1")");
    KillAndLaunch();
    Enter();
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(StoredLevel("Dev users"), "4");
}

TEST_F(LoginTest, ADeveloperPlaysThroughMaintenanceAndMayLookAtARecordWithoutPushingIt) {
    BootAtLevel7();
    const std::string player = UserId();
    // The flag is static and outlives the session, so it is put back at the end; otherwise later
    // tests in the same process would run as a developer.
    PullSourceManager::isDev = true;
    Put("Maintain/isActive", "true");
    RunSeconds(3);
    ASSERT_TRUE(FirebaseManager::Instance->IsPlaying());

    FirebaseManager::Instance->AbandonGuestAccount();
    ASSERT_TRUE(Play("until loginPanel\nwait 1\ntap isRealUserToggle\ntap inputFieldId\ntype " + player +
                     "\ntap loginTestBtn\nuntil noticeText\nwait 1"));
    // UserId() is asked again because the account signed in now is no longer the player's. The
    // first attempt was refused; once this account is listed as a developer, the same button
    // works.
    Put("Developers/" + UserId(), "true");
    Tap("loginTestBtn");
    Enter();
    RunSeconds(kSavePeriod);
    EXPECT_EQ(Level(), 7);
    EXPECT_EQ(Host().Get("Dev users"), "null");
    PullSourceManager::isDev = false;
}

class TableDownloadTest : public AccountTest {
protected:
    // The version is what tells the game that a module has changed. It is written after the node,
    // so whoever sees the new version finds the new tables.
    void Publish(TableModule module, const std::string& json) const {
        Put(InfoOf(module).NodePath(), json);
        Put(InfoOf(module).VersionPath(), R"("newer")");
    }
    // Filters the host's log, so a repeated read of a module counts each time.
    std::vector<std::string> ModuleReads() const {
        std::vector<std::string> reads = Host().Log();
        std::erase_if(reads, [](const std::string& line) { return line.find("/Module/") == std::string::npos; });
        return reads;
    }
};

TEST_F(TableDownloadTest, OnlyAChangedModuleIsRead) {
    Launch();
    FirebaseCommonData tables = *PullSourceManager::LoadBuiltInCopy();
    tables.notiRewardId = 3;
    Publish(TableModule::Reward, ModuleNode(TableModule::Reward, tables).Dump());
    Enter();
    EXPECT_THAT(ModuleReads(), ElementsAre(HasSubstr("Reward")));
    // Compares inside EXPECT_TRUE, so that a failure does not print both complete tables.
    EXPECT_TRUE(ToJson(PullSourceManager::commonData).Dump() == ToJson(tables).Dump());
}

TEST_F(TableDownloadTest, BadModulesLeaveTheirBuiltInTablesAndGoodOnesStillArrive) {
    Launch();
    FirebaseCommonData expected = *PullSourceManager::LoadBuiltInCopy();
    // This change is valid and must arrive, while the shortened list below must not, so expected
    // and published differ in that list alone.
    expected.stickerPrice += 5;
    FirebaseCommonData published = expected;
    published.listPackageReward.resize(2);  // well formed, but the game cannot run on it
    for (std::size_t index = 0; index < kEnumCount<TableModule>; ++index) {
        const auto module = static_cast<TableModule>(index);
        Publish(module,
                module == TableModule::Armies ? R"({"List soliders": 5})" : ModuleNode(module, published).Dump());
    }
    Host().Fail(1, DirectTransport::Fault::ServerError, "Module/Chat");
    Enter();
    EXPECT_TRUE(ToJson(PullSourceManager::commonData).Dump() == ToJson(expected).Dump());
    // A module of the wrong shape is read three times before the game settles for its built-in
    // tables.
    EXPECT_THAT(ModuleReads(), Contains(HasSubstr("Armies")).Times(3));
}

// Each case fails the first request of its road, then the second, and so on until the road has no more.
class HostFaultTest : public AccountTest, public testing::WithParamInterface<DirectTransport::Fault> {
protected:
    // Bounds the loops below, so that a login that kept sending requests would fail the test and
    // not run forever.
    static constexpr int kMostRequests = 40;

    // False when there was no such request.
    bool LogInFailing(int nth) {
        Launch();
        // Counted from here because the fault is too. If nth is 5 and only 4 requests follow, the
        // fault never struck and the result is false, which ends the caller's loop.
        const std::size_t before = Host().Log().size();
        Host().Fail(nth, GetParam());
        session->RunFor(40, [this] { return Sees("loginPanel") || FirebaseManager::Instance->IsPlaying(); });
        // Some faults lead to the login panel and others are overcome unseen; both roads have to
        // end in the city.
        if (Sees("loginPanel")) Play("wait 1\ntap guestLoginBtn");
        Enter();
        return Host().Log().size() - before >= static_cast<std::size_t>(nth);
    }
};

TEST_P(HostFaultTest, AFirstStartEndsWithARecord) {
    for (int nth = 1; nth < kMostRequests && !HasFailure(); ++nth) {
        SCOPED_TRACE(nth);
        // A new folder for each round, since a second start in the same one would find the first
        // one's save.
        options.dataFolder = folder.Path() / std::to_string(nth);
        if (!LogInFailing(nth)) return;
        EXPECT_EQ(StoredLevel(), std::to_string(Level()));
        Kill();
    }
    FAIL() << "the login never ran out of requests";
}

TEST_P(HostFaultTest, APullEndsWithThePlayersProgress) {
    BootAtLevel7();
    for (int nth = 1; nth < kMostRequests && !HasFailure(); ++nth) {
        SCOPED_TRACE(nth);
        Kill();
        // Without a usable save file, each round has to pull the record again.
        TruncateSaveFile();
        if (!LogInFailing(nth)) return;
        EXPECT_EQ(Level(), 7);
        EXPECT_EQ(StoredLevel(), "7");
    }
    FAIL() << "the login never ran out of requests";
}

TEST_P(HostFaultTest, ASaveIsMadeGoodByTheNext) {
    BootAtLevel7();
    for (const char* request : {"GET /db/Users", "PUT /db/Users"}) {
        const int level = ++Level();
        Host().Fail(1, GetParam(), request);
        FirebaseManager::Instance->SaveDataImmediately();
        // Two save periods leave room for a regular save after the one that failed. The level
        // rises each round, to 8 and then 9, so an old value cannot pass for the new one.
        RunSeconds(2 * kSavePeriod);
        EXPECT_EQ(Level(), level) << request;
        EXPECT_EQ(StoredLevel(), std::to_string(level)) << request;
    }
}

std::string FaultName(const testing::TestParamInfo<DirectTransport::Fault>& fault) {
    // The names follow the order of the enum's values. They become part of the test names, where
    // GoogleTest accepts only letters, digits and underscores.
    return std::array{"Unreachable", "ServerError", "Stall"}[static_cast<std::size_t>(fault.param)];
}

INSTANTIATE_TEST_SUITE_P(, HostFaultTest,
                         testing::Values(DirectTransport::Fault::Unreachable, DirectTransport::Fault::ServerError,
                                         DirectTransport::Fault::Stall),
                         FaultName);

}  // namespace
}  // namespace wk
