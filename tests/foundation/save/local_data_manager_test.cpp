/*
 * Runs the save manager against files in the test's own folder and judges most results by decoding
 * the file again. A test puts records into the managers or bytes on the disk, calls InitLocalData
 * or SaveLocalData, and compares what the file then holds. The file name ends in the app version,
 * so a version has a save of its own, and copies set aside or left by other versions differ from
 * it by name alone.
 */
#include "foundation/save/local_data_manager.hpp"

#include <sys/resource.h>

#include <csignal>
#include <set>

#include "city/assets/user_asset_manager.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/nrbf.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/save/local_data.hpp"
#include "support/fill_fields.hpp"
#include "support/records_fixture.hpp"

namespace wk {
namespace {

class LocalSave : public RecordsTest {
protected:
    std::string File() const { return folder.Path() / ("kwv.pqj" + Device::AppVersion()); }
    // Both value() calls need a file that exists and decodes. Without one the test fails here and
    // never compares an empty record.
    LocalData OnDisk() const { return DecodeNrbf<LocalData>(ReadFile(File()).value()).value(); }

    LocalDataManager& saves = *LocalDataManager::Instance;
};

TEST_F(LocalSave, AFirstStartWritesANewGame) {
    saves.InitLocalData();

    const LocalData data = OnDisk();
    EXPECT_EQ(data.userID, "unknow");
    EXPECT_EQ(LocalDataManager::localUserName, "unknow");
    EXPECT_EQ(ToJson(data.clockData), ToJson(ClockData{serverTime, serverTime, serverTime, serverTime}));
    EXPECT_EQ(UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::gold)], 10000);
    // A set drops duplicates, so equal sizes mean that no mission kind comes up twice in the
    // order.
    const auto& kinds = data.eventData.beautyMonthlyData.currentMissionOrder;
    EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), kinds.size());
    EXPECT_FALSE(std::filesystem::exists(File() + ".bad"));
}

TEST_F(LocalSave, EveryFieldSurvivesSaveAndLoad) {
    // Filled has to give equal records on each call, since one becomes the expected text and
    // another is saved.
    const std::string expected = ToJson(Filled<LocalData>()).Dump();
    saves.SetAllLocalDatas(Filled<LocalData>());
    ASSERT_TRUE(saves.SaveLocalData());
    // Emptying the managers first means that the values checked below can only have come from the
    // file.
    saves.SetAllLocalDatas({});

    saves.InitLocalData();
    // With the first save gone, the file read below is the second one, written from what loading
    // put into the managers.
    std::filesystem::remove(File());
    ASSERT_TRUE(saves.SaveLocalData());

    EXPECT_EQ(ToJson(OnDisk()).Dump(), expected);
}

// Saves reuse one copy of the records; a smaller record after a pull must not keep the last one's leftovers.
TEST_F(LocalSave, ASaveAfterAPullWritesThePulledRecordWhole) {
    saves.SetAllLocalDatas(Filled<LocalData>());
    ASSERT_TRUE(saves.SaveLocalData());

    LocalData pulled;
    pulled.SetupDefault();
    pulled.userID = "pulled";
    // Taken before the record is moved into the managers, after which its contents can't be relied
    // on.
    const std::string expected = ToJson(pulled).Dump();
    saves.SetAllLocalDatas(std::move(pulled));
    ASSERT_TRUE(saves.SaveLocalData());

    EXPECT_EQ(ToJson(OnDisk()).Dump(), expected);
}

TEST_F(LocalSave, ABadFileIsSetAsideAndCountsAsMissing) {
    const std::string torn = EncodeNrbf(Filled<LocalData>()).substr(0, 3000);
    ASSERT_TRUE(WriteFileAtomically(File(), torn));

    saves.InitLocalData();

    EXPECT_EQ(ReadFile(File() + ".bad"), torn);
    EXPECT_EQ(OnDisk().userID, "unknow");
}

// The newest bad copy is .bad, and older ones move on to .bad.1 and .bad.2. Four bad files of 1000
// to 4000 bytes leave 4000, 3000 and 2000 in that order, and the 1000 byte one is dropped.
TEST_F(LocalSave, TheLastThreeBadFilesAreKept) {
    const std::string whole = EncodeNrbf(Filled<LocalData>());
    for (const std::size_t size : {1000, 2000, 3000, 4000}) {
        ASSERT_TRUE(WriteFileAtomically(File(), whole.substr(0, size)));
        saves.InitLocalData();
    }

    EXPECT_EQ(ReadFile(File() + ".bad"), whole.substr(0, 4000));
    EXPECT_EQ(ReadFile(File() + ".bad.1"), whole.substr(0, 3000));
    EXPECT_EQ(ReadFile(File() + ".bad.2"), whole.substr(0, 2000));
    EXPECT_FALSE(std::filesystem::exists(File() + ".bad.3"));
}

// The version compares by its numbers, and only a version before this one counts.
TEST_F(LocalSave, WithoutAFileOfItsOwnAVersionBeginsFromTheNewestEarlierOne) {
    // A failed ASSERT returns from the lambda only, so the test would still go on to the next
    // step.
    const auto put = [this](const std::string& version, const std::string& name) {
        LocalData data = Filled<LocalData>();
        data.userName = name;
        ASSERT_TRUE(WriteFileAtomically(folder.Path() / ("kwv.pqj" + version), EncodeNrbf(data)));
    };
    // As plain text 0.9.0 sorts after 0.10.0, so finding "ten" below proves that the parts compare
    // as numbers.
    put("0.9.0", "nine");
    put("0.10.0", "ten");
    put("0.10.0.bad", "a copy set aside");
    put("99.0.0", "from the future");

    saves.InitLocalData();
    EXPECT_EQ(LocalDataManager::localUserName, "ten");
    EXPECT_EQ(OnDisk().userName, "ten");
    EXPECT_EQ(OnDisk().userID, Filled<LocalData>().userID);

    // One that this version cannot read is left whole to its own version, and the game begins anew.
    std::filesystem::remove(File());
    // The 0.9.0 file written above doesn't step in for the torn one: the user expected below is
    // that of a new game.
    const auto older = folder.Path() / "kwv.pqj0.10.0";
    ASSERT_TRUE(WriteFileAtomically(older, "torn"));
    saves.InitLocalData();
    EXPECT_EQ(OnDisk().userID, "unknow");
    EXPECT_EQ(ReadFile(older), "torn");
}

TEST_F(LocalSave, AFullDiskLeavesThePreviousSaveWhole) {
    saves.InitLocalData();
    const auto before = ReadFile(File());
    // The changed name makes the new save differ from the old one, so a write that got through
    // would show.
    LocalDataManager::localUserName = "Ada";

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 1000 bytes. The hard limit stays, which lets the process raise
    // the soft one again afterwards.
    const rlimit nearlyFull{1000, usual.rlim_max};
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that SaveLocalData can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool isSaved = saves.SaveLocalData();
    // Put back before the checks, so that nothing written later meets the small limit.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(isSaved);
    EXPECT_EQ(ReadFile(File()), before);
}

TEST_F(LocalSave, ANewAccountReplacesRecordsFileAndPreferences) {
    saves.SetAllLocalDatas(Filled<LocalData>());
    saves.SaveLocalData();
    // A language other than English, so that the reset of the preferences can be seen.
    PlayerPrefsManager::SetLanguage("German");

    saves.SetDefaultLocalData("account", "Ada");

    EXPECT_EQ(OnDisk().userID, "account");
    EXPECT_EQ(OnDisk().userName, "Ada");
    EXPECT_TRUE(OnDisk().goldMineData.listGoldFactory.empty());
    EXPECT_EQ(UserAssetManager::Instance->data.level, 0);
    EXPECT_EQ(PlayerPrefsManager::Language(), "English");
}

}  // namespace
}  // namespace wk
