/*
 * Gives each test an empty data folder, named after the test and the process id so that tests
 * running side by side do not share one.
 */
#pragma once

#include "platform/core/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

// A private data folder for one test, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("zandrel-core-") + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(Morvane::Platform::DataFolder::Set(folder).Ok());
    }
    void TearDown() override {
        // Runs even when an ASSERT ends the test early, so a simulated write failure cannot carry
        // over into the next test.
        Morvane::Platform::FailNthWriteForTesting(0);
        Morvane::Platform::FailAllWritesForTesting(false);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};
