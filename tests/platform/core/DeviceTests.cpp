/*
 * Checks the machine facts, the per-folder id, the frame rate and the quit flag that Device
 * reports through static calls. The quit flag, the data folder and the environment outlive a
 * single test, so the tests that change them put them back before they end.
 */
#include "TempFolder.h"
#include "platform/core/Device.h"

#include <cstdlib>

using namespace Morvane::Platform;

using DeviceTest = TempFolderTest;

TEST_F(DeviceTest, DescribesTheMachine) {
    EXPECT_GT(Device::SystemMemoryMB(), 0);
    EXPECT_GE(Device::ProcessorCount(), 1);
    EXPECT_NE(Device::OperatingSystem().find("Linux"), std::string::npos);
}

TEST_F(DeviceTest, LanguageComesFromTheLocaleInLowerCase) {
    const char* old = std::getenv("LANG");
    const std::string saved = old ? old : "";
    ::setenv("LANG", "DE_de.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // With LANGUAGE and the two LC_ variables cleared, LANG alone decides. From "DE_de.UTF-8" the
    // part before the underscore is taken and lower-cased, giving "de".
    EXPECT_EQ(Device::Language(), "de");
    old ? ::setenv("LANG", saved.c_str(), 1) : ::unsetenv("LANG");
}

TEST_F(DeviceTest, UniqueIdIsStablePerDataFolder) {
    const std::string id = Device::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(Device::UniqueId(), id);
    ASSERT_TRUE(DataFolder::Set(folder / "other"));
    EXPECT_NE(Device::UniqueId(), id);
    ASSERT_TRUE(DataFolder::Set(folder));
}

TEST_F(DeviceTest, FrameRateAndQuitRequest) {
    Device::SetTargetFrameRate(30);
    EXPECT_EQ(Device::TargetFrameRate(), 30);
    Device::SetTargetFrameRate(-1);
    EXPECT_EQ(Device::TargetFrameRate(), 60) << "-1 means the default";
    EXPECT_FALSE(Device::QuitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ResetForTesting();
    EXPECT_FALSE(Device::QuitRequested());
}
