// The game keeps its run state in statics, so every case gets a process of its own, also when started by hand.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files.hpp"

namespace {

bool PassesAlone(const std::string& name) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const std::string program = wk::ExecutablePath();
        const std::string filter = "--gtest_filter=" + name;
        execl(program.c_str(), program.c_str(), filter.c_str(), "--gtest_brief=1", nullptr);
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

// The filter has been applied by the time a listener hears that the program starts.
class OneProcessEach : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() <= 1) return;
        std::vector<std::string> failed;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                if (!suite.GetTestInfo(t)->should_run()) continue;
                const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
                fmt::print("[ RUN      ] {}\n", name);
                if (!PassesAlone(name)) failed.push_back(name);
            }
        }
        fmt::print("\n{} of {} failed\n", failed.size(), all.test_to_run_count());
        for (const std::string& name : failed) fmt::print("[  FAILED  ] {}\n", name);
        std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
    return RUN_ALL_TESTS();
}
