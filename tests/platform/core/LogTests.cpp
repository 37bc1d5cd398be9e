/*
 * Checks that Log counts errors but not infos or warnings, and that configuring it again moves the
 * finished log to a second name.
 */
#include "TempFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

using namespace Morvane::Platform;

using LogTest = TempFolderTest;

TEST_F(LogTest, ErrorsAreCountedAndThePreviousRunsLogIsKept) {
    Log::Configure(true);
    // The count belongs to the process and may hold errors from earlier tests.
    Log::ResetErrorCount();
    Log::Info("starting {}", 1);
    Log::Warning("odd");
    Log::Error("broken {}", "thing");
    Log::Error("again");
    EXPECT_EQ(Log::ErrorCount(), 2);
    Log::Configure(true); // the next run keeps this run's log as zandrel.1.log
    const auto text = ReadFile(folder / "platform" / "zandrel.1.log");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("starting 1"), std::string::npos);
    EXPECT_NE(text->find("broken thing"), std::string::npos);
    Log::ResetErrorCount();
    EXPECT_EQ(Log::ErrorCount(), 0);
}
