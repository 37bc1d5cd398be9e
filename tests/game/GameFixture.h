#pragma once

#include "platform/core/Files.h"
#include "platform/core/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "services/FakeAnalytics.h"
#include "services/analytics/AnalyticsManager.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Morvane::Zandrel::Testing {

// A fresh engine with its own data folder, shipped assets written into a temporary folder, and an
// analytics manager whose services record what they receive.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = Platform::Resources::Root();
        engine_ = Platform::Engine::CreateForTesting();
        assets_ = Platform::DataFolder::Root() / "assets";
        std::filesystem::create_directories(assets_);
        Platform::Resources::SetRoot(assets_);
        record_ = std::make_shared<AnalyticsRecord>();
        analytics_ = &engine_->Canvas().CreateChild("Analytics").AddComponent<AnalyticsManager>();
        analytics_->SetServices(FakeServices(record_));
    }
    void TearDown() override {
        engine_.reset();
        Platform::Resources::SetRoot(previousRoot_);
    }

    // An asset by its game path without extension ("ConfigFiles/Settings").
    void PutAsset(const std::string& path, const std::string& text) const {
        const auto file = assets_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(Platform::WriteFileAtomic(file, text).Ok());
    }
    std::filesystem::path SaveFile(const std::string& name) const {
        return Platform::DataFolder::Root() / name;
    }

    std::filesystem::path previousRoot_;
    std::unique_ptr<Platform::Engine> engine_;
    std::filesystem::path assets_;
    std::shared_ptr<AnalyticsRecord> record_;
    AnalyticsManager* analytics_ = nullptr;
};

} // namespace Morvane::Zandrel::Testing
