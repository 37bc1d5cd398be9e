#pragma once

// Where each headless game of a test starts: a data folder of the test's own, the shipped assets,
// preferences read anew, and the device, random source and fatal-error flag reset.
#include "game/GameManager.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace Morvane::Zandrel::Testing {

// A folder named after the running test, apart from other processes' runs of it.
inline std::filesystem::path TestFolder(const std::string& prefix) {
    return std::filesystem::temp_directory_path() /
           (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
            std::to_string(::getpid()));
}

// False when the folder cannot be used.
inline bool PrepareGameIn(const std::filesystem::path& folder, std::uint64_t seed) {
    if (!Platform::DataFolder::Set(folder).Ok()) return false;
    Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
    Platform::Prefs::Instance().Load();
    Platform::Device::ResetForTesting();
    Platform::Random::SeedGeneral(seed);
    GameManager::ClearFatalErrorForTesting();
    return true;
}

} // namespace Morvane::Zandrel::Testing
