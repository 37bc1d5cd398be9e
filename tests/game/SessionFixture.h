#pragma once

// The real game started headless in its own data folder, with rewarded ads from the local ad source whose
// cards the test closes. Sessions can be ended and started again on the same folder and the clock moved.
#include "game/GameFolder.h"
#include "game/GameManager.h"
#include "game/records/Player.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Object.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "popups/Popup.h"
#include "scenes/StartupScenes.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "services/FakeAnalytics.h"
#include "services/ads/AdMobNetworkHandler.h"
#include "services/ads/InvokeOnMainThread.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/MobileAdsSettings.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>

namespace Morvane::Zandrel::Testing {

using namespace std::chrono_literals;

// The ad cards' stand-in: keeps the open card until the test closes it.
struct HeldAdDesk : Platform::AdPresenter {
    std::function<void(bool)> close;
    int shown = 0;
    bool ShowCard(const Platform::AdCard&, std::function<void(bool)> closed, std::function<void()>) override {
        ++shown;
        close = std::move(closed);
        return true;
    }
    void SetBanner(const Platform::AdCard*, std::function<void()>) override {}
};

class SessionFixture : public ::testing::Test {
protected:
    SessionFixture(std::string folderPrefix, unsigned seed) : prefix_(std::move(folderPrefix)), seed_(seed) {}

    void SetUp() override {
        previousRoot_ = Platform::Resources::Root();
        folder_ = TestFolder(prefix_);
        std::filesystem::remove_all(folder_);
        sdk_ = std::make_shared<Platform::LocalAdSdk>(Platform::LocalAdSdk::Options{0ms, 1});
        AdMobNetworkHandler::SetSdkForTesting(sdk_);
        desk_ = std::make_shared<HeldAdDesk>();
        Platform::LocalAdSdk::SetPresenter(desk_);
    }
    void TearDown() override {
        runner_.reset();
        Platform::LocalAdSdk::SetPresenter(nullptr);
        AdMobNetworkHandler::SetSdkForTesting(nullptr);
        sdk_.reset();
        InvokeOnMainThread::Queue().Drain();
        MobileAdsSettings::ResetForTesting();
        std::filesystem::remove_all(folder_);
        Platform::Resources::SetRoot(previousRoot_);
    }

    // One run of the game in the test's data folder, up to its last loading step and a rewarded ad ready;
    // `loaded` runs at the last loading step, before anything waits for the ad.
    void Boot(Platform::UtcTime at, const std::function<void()>& loaded = {}) {
        ASSERT_TRUE(PrepareGameIn(folder_, seed_));
        MobileAdsSettings::ResetForTesting();
        record_ = std::make_shared<AnalyticsRecord>();
        // Frames of 1/20 s: the animations run as they would, in fewer frames.
        runner_ = std::make_unique<Platform::HeadlessRunner>(
            Platform::HeadlessSettings{.startUtc = at, .frameSeconds = 1.f / 20.f});
        ASSERT_TRUE(runner_->Start([record = record_](Platform::Engine& e, const Platform::HostOptions&) {
            const std::string first = RegisterStartupScenes(e);
            e.Scenes().Register(first, [record](Platform::Scene& scene) {
                BuildPreStartScene(scene);
                AnalyticsManager::Instance()->SetServices(FakeServices(record));
            });
            return first;
        }));
        ASSERT_TRUE(Until([&] { return Logged("Initial:Loading:EverythingLoaded"); }, 60 * 40));
        if (loaded) loaded();
        if (HasFatalFailure()) return;
        ASSERT_NE(MobileAdsManager::Instance(), nullptr);
        ASSERT_TRUE(Until([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 300));
        Frames(3);
    }
    // The game pauses (as a phone leaving it) and stops.
    void EndSession() {
        runner_->GetEngine().Pause(true);
        Platform::Prefs::Instance().Save();
        runner_.reset();
    }

    // The first board's and the features' tutorials are over, so screens show without one over them.
    static void CompleteTutorials(Player& player) {
        player.setTutorialBoardCompleted(4);
        player.SetHourlyPuzzleTutorialCompleted(true);
        player.SetTournamentTutorialCompleted(true);
        player.SetSideModalTutorialCompleted(true);
        player.SetHiddenCoinsTutorialCompleted(true);
        player.SetWordPotTutorialCompleted(true);
    }

    // Each frame first lets the ad thread deliver what it has.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            sdk_->Flush();
            runner_->Step();
        }
    }
    void Seconds(float s) { Frames(static_cast<int>(s / runner_->FrameSeconds()) + 1); }
    bool Until(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    static glm::vec2 Centre(const Platform::Object& o) {
        const auto corners = o.WorldCorners();
        return (corners[0] + corners[1] + corners[2] + corners[3]) / 4.f;
    }
    void Tap(const Platform::Object& o) {
        ASSERT_TRUE(o.ActiveInHierarchy()) << o.Path();
        runner_->Tap(Centre(o));
        Frames(1);
    }
    // A named object below `root`, active or not.
    static Platform::Object& Named(Platform::Object& root, std::string_view path) {
        Platform::Object* found = root.FindPath(path);
        if (!found) found = root.Find(path);
        if (!found) throw std::runtime_error("no object " + std::string(path) + " under " + root.Path());
        return *found;
    }

    // With ZANDREL_SHOTS set to a folder, the frame as it stands goes there as NAME.png, to look at.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("ZANDREL_SHOTS")) {
            Frames(1);
            runner_->Screenshot(std::filesystem::path(dir) / (name + ".png"));
        }
    }

    bool Logged(const std::string& part) const {
        return std::ranges::any_of(record_->lines,
                                   [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    int CountLogged(const std::string& part) const {
        return static_cast<int>(std::ranges::count_if(
            record_->lines, [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    static GameManager& Gm() { return *GameManager::Instance(); }
    static Player& PlayerRecord() { return Gm().PlayerInfo(); }
    static Settings& SettingsRecord() { return Gm().GameSettings(); }
    static UIScreenController& Controller() { return *UIScreenController::Instance(); }
    static Platform::UtcTime Now() { return Platform::Clock::Instance().UtcNow(); }
    static void Jump(std::chrono::seconds by) { Platform::Clock::Instance().JumpVirtualUtc(by); }

    std::filesystem::path previousRoot_;
    std::filesystem::path folder_;
    std::shared_ptr<AnalyticsRecord> record_;
    std::shared_ptr<Platform::LocalAdSdk> sdk_;
    std::shared_ptr<HeldAdDesk> desk_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;

private:
    std::string prefix_;
    unsigned seed_;
};

} // namespace Morvane::Zandrel::Testing
