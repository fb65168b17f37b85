/*
 * Pushes and pulls one account's record between the running game and the test host, then compares
 * both sides. The local level, user id and name are statics that the tests set by hand, and the
 * host's stored text and request log show what a call really sent. A refused or failed call must
 * leave both sides as they were.
 */
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "remote/account_test.hpp"

namespace wk {
namespace {

// A booted game whose periodic save is stopped, so that only the calls under test reach the host.
class RecordSyncTest : public AccountTest {
protected:
    void SetUp() override {
        BootAtLevel7();
        FirebaseManager::Instance->StopAutoSyncData();
        // The user id is read after the boot, which provides the account.
        path = "Users/" + UserId();
    }

    std::size_t RequestsFor(const std::string& node) const {
        // Counts log lines that contain the text, so it takes a method such as "PUT " as well as a
        // path.
        return static_cast<std::size_t>(std::ranges::count_if(
            Host().Log(), [&](const std::string& line) { return line.find(node) != std::string::npos; }));
    }

    std::string path;
};

TEST_F(RecordSyncTest, APushCarriesOnlyTheAccountsOwnGameAndNeverTheUnknownName) {
    const std::string stored = Host().Get(path);
    Level() = 9;
    // The local game now belongs to another id than the account, so the push is denied and level 9
    // stays off the host.
    LocalDataManager::localUserId = "someone else";
    EXPECT_EQ(Await(PullSourceManager::PushAllUserData()).Error(), ServiceError::Denied);
    EXPECT_EQ(Host().Get(path), stored);

    LocalDataManager::localUserId = UserId();
    LocalDataManager::localUserName = LocalData::kUnknown;
    EXPECT_TRUE(Await(PullSourceManager::PushAllUserData()));
    EXPECT_EQ(LocalDataManager::localUserName, FirebaseManager::DefaultName());
    EXPECT_EQ(Host().Get(path + "/userName"), Json(FirebaseManager::DefaultName()).Dump());
    EXPECT_EQ(StoredLevel(), "9");
}

TEST_F(RecordSyncTest, AnUnreadableRecordChangesNothingAndAReadableOneIsPulledOnce) {
    Put(path + "/battleData/luckyPoint", R"("lucky")");
    const std::string stored = Host().Get(path);
    Level() = 9;
    LocalDataManager::localUserId = "someone else";
    // Starts out false so that the check below can tell that a failed pull leaves it unset.
    PullSourceManager::isPullUserData = false;
    const std::size_t writes = RequestsFor("PUT ");

    EXPECT_EQ(Await(PullSourceManager::SyncDownUserData(UserId(), true)).Error(), ServiceError::Invalid);
    EXPECT_FALSE(PullSourceManager::isPullUserData);
    EXPECT_EQ(LocalDataManager::localUserId, "someone else");
    EXPECT_EQ(Level(), 9);
    EXPECT_EQ(Host().Get(path), stored);
    EXPECT_EQ(RequestsFor("PUT "), writes);

    Put(path + "/battleData/luckyPoint", "0.5");
    EXPECT_TRUE(Await(PullSourceManager::SyncDownUserData(UserId(), true)));
    EXPECT_EQ(LocalDataManager::localUserId, UserId());
    // The pull overwrites the local 9 with the 7 that the host still holds.
    EXPECT_EQ(Level(), 7);

    // The repeated pull reports success without another request for this record.
    const std::size_t reads = RequestsFor(path);
    EXPECT_TRUE(Await(PullSourceManager::SyncDownUserData(UserId(), true)));
    EXPECT_EQ(RequestsFor(path), reads);
}

}  // namespace
}  // namespace wk
