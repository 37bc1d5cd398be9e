/*
 * Gives each test an empty folder of its own and a list of the reports raised while it runs. SetUp
 * clears and creates the folder, then installs a report sink that fills the list; TearDown removes
 * the sink, switches off simulated write failures and deletes the folder.
 */
#pragma once

#include "game/records/RecordsReport.h"
#include "platform/core/Files.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Morvane::Zandrel::Testing {

// A fresh save folder per test, and the reports the records made.
class RecordsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("zandrel-records-") + info->test_suite_name() + "-" + info->name() + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        RecordsReport::SetSinkForTesting(
            [this](const std::string& name, const std::string& place, const std::string&) {
                reports_.push_back(name + ":" + place);
            });
    }
    void TearDown() override {
        RecordsReport::SetSinkForTesting({});
        // Cleared here because a failed ASSERT may leave a test before its own reset.
        Platform::FailNthWriteForTesting(0);
        Platform::FailAllWritesForTesting(false);
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path Backup() const { return folder_ / "Backup"; }
    void Put(const std::filesystem::path& path, const std::string& text) const {
        // A failed ASSERT ends only this helper; the calling test runs on.
        ASSERT_TRUE(Platform::WriteFileAtomic(path, text).Ok());
    }
    std::string Get(const std::filesystem::path& path) const {
        return Platform::ReadFile(path).value_or("<missing>");
    }
    bool Exists(const std::filesystem::path& path) const { return std::filesystem::exists(path); }

    std::filesystem::path folder_;
    std::vector<std::string> reports_;
};

} // namespace Morvane::Zandrel::Testing
