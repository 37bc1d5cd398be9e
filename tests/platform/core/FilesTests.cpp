/*
 * Checks the atomic file calls and the choice of data folder against a real temporary folder.
 * Write failures are provoked through two switches, one for the nth write and one for all writes,
 * and the tests then read the disk to see which content survived. The fixture clears both switches
 * and removes the folder after each test.
 */
#include "TempFolder.h"
#include "platform/core/Files.h"

#include <cstdlib>
#include <fstream>

using namespace Morvane::Platform;
namespace fs = std::filesystem;

using FilesTest = TempFolderTest;

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoTemporary) {
    const auto file = folder / "pla.dat";
    ASSERT_TRUE(WriteFileAtomic(file, "first version, long"));
    ASSERT_TRUE(WriteFileAtomic(file, "second"));
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_FALSE(fs::exists(folder / "pla.dat.tmp"));
}

TEST_F(FilesTest, WritingIntoAMissingSubfolderCreatesIt) {
    ASSERT_TRUE(WriteFileAtomic(folder / "Backup" / "pla.dat", "x"));
    EXPECT_EQ(ReadFile(folder / "Backup" / "pla.dat"), "x");
}

TEST_F(FilesTest, FailingEachWriteInTurnLeavesOldOrNewNeverAMix) {
    const auto file = folder / "prog_0.dat";
    const std::string versions[] = {"version one", "version two!", "version three!!"};
    for (int failAt = 1; failAt <= 3; ++failAt) {
        fs::remove(file);
        // Setting the switch starts a new count for this round, and just the one write fails. With
        // failAt 2, "version one" lands, the second write fails and leaves "version one" readable,
        // and the third lands as "version three!!".
        FailNthWriteForTesting(failAt);
        std::string expected;
        for (int i = 0; i < 3; ++i) {
            const auto result = WriteFileAtomic(file, versions[i]);
            if (i + 1 == failAt) {
                EXPECT_FALSE(result.Ok());
                EXPECT_NE(result.error.find("prog_0.dat"), std::string::npos) << result.error;
            } else {
                ASSERT_TRUE(result.Ok()) << result.error;
                expected = versions[i];
            }
            const auto read = ReadFile(file);
            // Still empty only in the round with failAt 1, after its first write: no earlier
            // version exists then, so the failed write must not leave a file behind.
            if (expected.empty())
                EXPECT_FALSE(read.has_value());
            else
                EXPECT_EQ(read, expected);
        }
    }
}

TEST_F(FilesTest, FullDiskFailsEveryWriteAndKeepsTheOldFile) {
    const auto file = folder / "sto.dat";
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    FailAllWritesForTesting(true);
    for (int i = 0; i < 3; ++i) {
        const auto result = WriteFileAtomic(file, "new");
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.error.find("No space"), std::string::npos) << result.error;
    }
    // The source can still be read, so this failure comes from writing the copy.
    EXPECT_FALSE(CopyFileAtomic(file, folder / "copy.dat").Ok());
    FailAllWritesForTesting(false);
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_FALSE(fs::exists(folder / "sto.dat.tmp"));
}

TEST_F(FilesTest, UnwritableTargetReportsTheError) {
    std::ofstream(folder / "plain") << "a file, not a folder";
    // "plain" is a regular file, so no folder of that name can be made. The error comes from the
    // file system itself here, not from a test switch.
    const auto result = WriteFileAtomic(folder / "plain" / "pla.dat", "x");
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.error.empty());
}

TEST_F(FilesTest, CopyAndRemove) {
    ASSERT_TRUE(WriteFileAtomic(folder / "a.dat", "payload"));
    ASSERT_TRUE(CopyFileAtomic(folder / "a.dat", folder / "Backup" / "a.dat"));
    EXPECT_EQ(ReadFile(folder / "Backup" / "a.dat"), "payload");
    EXPECT_FALSE(CopyFileAtomic(folder / "missing.dat", folder / "b.dat").Ok());
    EXPECT_TRUE(RemoveFile(folder / "a.dat"));
    EXPECT_TRUE(RemoveFile(folder / "a.dat")) << "removing what is gone is not a failure";
    EXPECT_FALSE(ReadFile(folder / "a.dat").has_value());
    EXPECT_FALSE(ReadFile(folder).has_value()) << "a folder is not a file";
}

TEST_F(FilesTest, DataFolderHoldsThePlatformFolder) {
    EXPECT_EQ(DataFolder::Root(), folder);
    EXPECT_TRUE(fs::is_directory(DataFolder::PlatformDir()));
    EXPECT_EQ(DataFolder::PlatformDir(), folder / "platform");
}

TEST_F(FilesTest, UnusableDataFolderIsRefusedAndTheOldOneKept) {
    std::ofstream(folder / "plain") << "x";
    const auto result = DataFolder::Set(folder / "plain" / "data");
    EXPECT_FALSE(result.Ok());
    // The message has to name the path, so that a user can tell which folder was refused.
    EXPECT_NE(result.error.find("plain"), std::string::npos) << result.error;
    EXPECT_EQ(DataFolder::Root(), folder);
}

TEST_F(FilesTest, DefaultDataFolderFollowsXdgThenHome) {
    const std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    ::setenv("HOME", (folder / "home").c_str(), 1);
    // No folder given means the default one, worked out anew from the environment at each call.
    ASSERT_TRUE(DataFolder::Set(std::nullopt));
    EXPECT_EQ(DataFolder::Root(), folder / "xdg" / "zandrel");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is ignored, so the choice falls through to .local/share under HOME.
    ASSERT_TRUE(DataFolder::Set(std::nullopt));
    EXPECT_EQ(DataFolder::Root(), folder / "home" / ".local" / "share" / "zandrel");
    // An unset variable was saved as an empty string, so empty is turned back into unset.
    oldXdg.empty() ? ::unsetenv("XDG_DATA_HOME") : ::setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    ::setenv("HOME", oldHome.c_str(), 1);
}
