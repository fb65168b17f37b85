/*
 * Checks that a file written through Hand ends up holding one complete version: the newest after
 * Finish or destruction, the previous one after a failed write, and some whole one after a kill.
 * Bytes go to a neighbour named ".new" first, and the tests use that name to provoke failures and
 * to look for leftovers.
 */
#include "engine/platform/background_file.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

namespace wk {
namespace {

class BackgroundFileTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path path = folder.Path() / "save";
};

TEST_F(BackgroundFileTest, TheNewestBytesHandedOverAreWhatTheFileHolds) {
    BackgroundFile file(path);
    for (const std::string_view version : {"first", "second", "third", "fourth"}) {
        std::string bytes(version);
        file.Hand(bytes);
    }
    EXPECT_TRUE(file.Finish());
    EXPECT_EQ(ReadFile(path), "fourth");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".new"));
}

TEST_F(BackgroundFileTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    BackgroundFile file(path);
    std::string bytes = "kept";
    file.Hand(bytes);
    ASSERT_TRUE(file.Finish());

    // A directory under the temporary name cannot be opened as a file, so the next write fails
    // before it touches "save".
    std::filesystem::create_directory(path.string() + ".new");
    bytes = "lost";
    file.Hand(bytes);
    EXPECT_FALSE(file.Finish());
    EXPECT_EQ(ReadFile(path), "kept");

    std::filesystem::remove(path.string() + ".new");
    bytes = "later";
    file.Hand(bytes);
    EXPECT_TRUE(file.Finish());
    EXPECT_EQ(ReadFile(path), "later");
}

// The end of the run must not take the last save with it.
TEST_F(BackgroundFileTest, WhatWaitsIsWrittenBeforeItGoes) {
    {
        // No Finish here: the closing brace destroys the object, and that alone has to get the
        // bytes to disk.
        BackgroundFile file(path);
        std::string bytes = "last";
        file.Hand(bytes);
    }
    EXPECT_EQ(ReadFile(path), "last");
}

// A process killed at any moment of a stream of saves leaves one of them whole.
TEST_F(BackgroundFileTest, AKillDuringWritesNeverLeavesAMixture) {
    // Each version is 262144 copies of one letter, so a short write shows in the size and a
    // mixture in a second letter.
    constexpr std::size_t kSize = 1 << 18;
    std::minstd_rand chance(7);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            BackgroundFile file(path);
            // The loop has no exit, so the child never returns into the test runner; only the kill
            // ends it.
            for (char version = 'a';; version = version == 'z' ? 'a' : static_cast<char>(version + 1)) {
                std::string bytes(kSize, version);
                file.Hand(bytes);
            }
        }
        usleep(std::uniform_int_distribution<useconds_t>(500, 20000)(chance));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes while the file is read.
        waitpid(child, &status, 0);

        const std::string bytes = ReadFile(path).value_or("");
        // The path is shared by the rounds, so from the second on an earlier save must be there.
        if (bytes.empty() && round == 0) continue;  // killed before its first write
        ASSERT_EQ(bytes.size(), kSize) << "round " << round;
        EXPECT_EQ(bytes.find_first_not_of(bytes.front()), std::string::npos) << "round " << round;
    }
}

}  // namespace
}  // namespace wk
