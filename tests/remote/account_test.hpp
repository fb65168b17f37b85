// The whole game, with what the tests of accounts need: relaunches, and a look at both copies of the player's progress.
#pragma once

#include "city/assets/user_asset_manager.hpp"
#include "foundation/app/internet_checker.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {

template <class T>
Task KeepResult(TaskOf<T> task, Future<T> result) {
    result.Resolve(co_await task);
}

class AccountTest : public GameTest {
protected:
    static constexpr double kSavePeriod = 16;

    // Runs one of the remote calls to its end, as the game would, on a manager that lives for the whole run.
    template <class T>
    T Await(TaskOf<T> task) {
        const Future<T> result;
        PullSourceManager::Instance->Start(KeepResult(std::move(task), result));
        session->RunFor(30, [&] { return result.IsReady(); });
        return result.Result();
    }

    static int& Level() { return UserAssetManager::Instance->data.level; }
    static std::string UserId() { return FirebaseManager::auth->UserId(); }

    std::string StoredLevel(const std::string& root = "Users") const {
        return Host().Get(root + "/" + UserId() + "/userAssetData/level");
    }
    void Put(const std::string& path, std::string_view json) const { ASSERT_TRUE(Host().Put(path, json)); }

    // Into the city, with the network up.
    void Enter() {
        ASSERT_TRUE(session->FinishStartUp());
        ASSERT_TRUE(session->RunFor(kSavePeriod * 2, [] { return InternetChecker::isAvailableNw; }));
    }
    void BootAtLevel7() {
        Boot(R"({"userAssetData": {"level": 7}})");
        Enter();
    }
    // Without saving.
    void Kill() {
        EXPECT_THAT(session->TakeContentFaults(), testing::IsEmpty());
        session.reset();
        options.record.reset();
        options.time += std::chrono::minutes(5);
    }
    void KillAndLaunch() {
        Kill();
        Launch();
    }
    void TruncateSaveFile() const {
        std::filesystem::resize_file(folder.Path() / ("kwv.pqj" + Device::AppVersion()), 100);
    }
};

}  // namespace wk
