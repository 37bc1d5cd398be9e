/*
 * Checks that a data folder has one holder at a time, both inside one process and between this
 * process and a game started as a child.
 */
#include "Process.h"
#include "platform/host/InstanceLock.h"

#include <gtest/gtest.h>

using namespace Morvane::Platform;
namespace fs = std::filesystem;

class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run side by side out of each other's
        // folder, which would make their locks clash.
        folder = fs::temp_directory_path() / ("zandrel-lock-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "platform");
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(InstanceTest, OneHolderPerDataFolder) {
    FileResult error;
    auto first = InstanceLock::Acquire(folder, error);
    ASSERT_TRUE(first) << error.error;
    // Refused even though the same process asks again: the lock belongs to the object that holds
    // it, not to the process.
    auto second = InstanceLock::Acquire(folder, error);
    EXPECT_FALSE(second);
    EXPECT_NE(error.error.find("already running"), std::string::npos) << error.error;

    const fs::path other = folder / "other";
    fs::create_directories(other / "platform");
    // The lock taken here is a temporary and ends with the statement.
    EXPECT_TRUE(InstanceLock::Acquire(other, error)) << "another folder is another game";

    first.reset();
    EXPECT_TRUE(InstanceLock::Acquire(folder, error)) << "the lock ends with its holder";
}

TEST_F(InstanceTest, SecondGameOnTheSameFolderRefusesToStart) {
    FileResult error;
    auto held = InstanceLock::Acquire(folder, error);
    ASSERT_TRUE(held) << error.error;
    // held must stay alive until the child has ended, or the game would find the folder free and
    // start.
    const auto run = RunToEnd({GameBinary(), "--data-dir", folder.string()}, {{"SDL_AUDIODRIVER", "dummy"}});
    EXPECT_GT(run.code, 0);
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("already running"), std::string::npos) << run.err;
}
