#pragma once

// The real game started headless in its own data folder, with rewarded ads from the local ad source,
// the reward, rate-us and support popups and the settings menu in scene "Main".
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
#include "platform/scene/SceneManager.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "popups/Popup.h"
#include "popups/rateus/Outreach.h"
#include "popups/settings/SettingsMenu.h"
#include "scenes/RewardLooks.h"
#include "scenes/SettingsLooks.h"
#include "scenes/StartupScenes.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "services/FakeAnalytics.h"
#include "services/ads/AdMobNetworkHandler.h"
#include "services/ads/InvokeOnMainThread.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/MobileAdsSettings.h"
#include "services/ads/VideoAdsButton.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace Morvane::Zandrel::Testing {

using namespace std::chrono_literals;

// The ad cards' stand-in: keeps the open card and closes it when the test says.
struct RewardsAdDesk : Platform::AdPresenter {
    std::function<void(bool)> close;
    int shown = 0;
    bool ShowCard(const Platform::AdCard&, std::function<void(bool)> closed, std::function<void()>) override {
        ++shown;
        close = std::move(closed);
        return true;
    }
    void SetBanner(const Platform::AdCard*, std::function<void()>) override {}
};

class RewardsFixture : public ::testing::Test {
protected:
    static constexpr Platform::UtcTime Start =
        Platform::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}} + 10h;

    void SetUp() override {
        previousRoot_ = Platform::Resources::Root();
        folder_ = std::filesystem::temp_directory_path() /
                  ("zandrel-rewards-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        sdk_ = std::make_shared<Platform::LocalAdSdk>(Platform::LocalAdSdk::Options{0ms, 1});
        AdMobNetworkHandler::SetSdkForTesting(sdk_);
        desk_ = std::make_shared<RewardsAdDesk>();
        Platform::LocalAdSdk::SetPresenter(desk_);
        StartSession(Start);
    }
    void TearDown() override {
        runner_.reset();
        Platform::LocalAdSdk::SetPresenter(nullptr);
        AdMobNetworkHandler::SetSdkForTesting(nullptr);
        sdk_.reset();
        InvokeOnMainThread::Queue().Drain();
        MobileAdsSettings::ResetForTesting();
        Outreach::SetMailClientForTesting({});
        std::filesystem::remove_all(folder_);
        Platform::Resources::SetRoot(previousRoot_);
    }

    // One run of the game in the test's data folder, up to its last loading step.
    void StartSession(Platform::UtcTime at) {
        ASSERT_TRUE(Platform::DataFolder::Set(folder_).Ok());
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        Platform::Prefs::Instance().Load();
        Platform::Device::ResetForTesting();
        Platform::Random::SeedGeneral(5);
        MobileAdsSettings::ResetForTesting();
        GameManager::ClearFatalErrorForTesting();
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
        ASSERT_TRUE(runner_->StepUntil([&] { return Logged("Initial:Loading:EverythingLoaded"); }, 60 * 40));
        // The first board's and the features' tutorials are over: the main screen and its menu can show
        // without a tutorial over them.
        Player& player = PlayerRecord();
        player.setTutorialBoardCompleted(4);
        player.SetHourlyPuzzleTutorialCompleted(true);
        player.SetTournamentTutorialCompleted(true);
        player.SetSideModalTutorialCompleted(true);
        player.SetHiddenCoinsTutorialCompleted(true);
        player.SetWordPotTutorialCompleted(true);
        // Tests of other popups keep the daily reward from opening by itself over the main screen (within
        // a day: a due time further ahead reads as a clock set back, and so as due).
        if (!dailyRewardDue_) player.SetNextDailyRewardAt(at + std::chrono::seconds(23h));
        AddMissingParts();
        // The reward popups open only while a rewarded ad is ready.
        ASSERT_NE(MobileAdsManager::Instance(), nullptr);
        ASSERT_TRUE(Until([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 300));
        Frames(5);
    }
    void EndSession() {
        runner_->GetEngine().Pause(true);
        Platform::Prefs::Instance().Save();
        runner_.reset();
    }

    // Until the scene's builders call ours, the test puts them where they will stand.
    void AddMissingParts() {
        UIScreenController& c = Controller();
        Platform::Object* popups = c.GetObject().Parent()->Find("Popups");
        ASSERT_NE(popups, nullptr);
        const auto known = [&](std::string_view id) {
            return std::ranges::any_of(c.popups, [&](const auto& p) { return p && p->id == id; });
        };
        if (!known("dailyReward")) BuildRewardPopups(*popups);
        if (!known("support")) BuildRateAndSupportPopups(*popups);
        for (Popup* popup : popups->GetComponentsInChildren<Popup>(true))
            if (std::ranges::none_of(c.popups, [&](const auto& p) { return p.Get() == popup; }))
                c.popups.emplace_back(popup);
        Platform::Object* main = MainScreenObject();
        ASSERT_NE(main, nullptr);
        if (!main->GetComponentInChildren<SettingsMenu>(true)) {
            Platform::Object* gear = main->Find("SettingsButton");
            ASSERT_NE(gear, nullptr);
            BindSettingsGear(BuildSettingsMenu(*main), *gear->GetComponent<Platform::Button>());
        }
    }

    Platform::Object* MainScreenObject() const {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == "main") return &s->GetObject();
        return nullptr;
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

    Popup& PopupOf(std::string_view id) {
        for (const auto& p : Controller().popups)
            if (p && p->id == id) return *p;
        throw std::runtime_error("no popup " + std::string(id));
    }
    Platform::Object& Card(std::string_view id) { return Named(PopupOf(id).GetObject(), "Card"); }
    // Opens a popup as the screens do and waits until its card is in.
    void Open(std::string_view id) {
        Controller().ShowPopup(id, false);
        ASSERT_TRUE(Until([&] { return PopupOf(id).isShowing && Card(id).ActiveInHierarchy(); }));
        Seconds(0.4f);
    }
    // Closed, with its card's leaving animation over.
    bool Closed(std::string_view id) { return !PopupOf(id).isShowing && !Card(id).ActiveSelf(); }

    // Taps the video button below `root` and watches the ad to its end.
    void WatchVideo(Platform::Object& root) {
        Frames(2);
        Platform::Object& button = Named(root, "Button");
        Tap(button);
        ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 120))
            << "ready " << MobileAdsManager::Instance()->RewardAdReady() << " shown "
            << MobileAdsManager::Instance()->AdBeingShown() << " button " << button.ActiveInHierarchy()
            << " presenter " << (Platform::LocalAdSdk::Presenter() == desk_.get()) << " cards "
            << desk_->shown;
        auto close = std::exchange(desk_->close, {});
        close(true);
        Frames(3);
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

    bool dailyRewardDue_ = true;
    std::filesystem::path previousRoot_;
    std::filesystem::path folder_;
    std::shared_ptr<AnalyticsRecord> record_;
    std::shared_ptr<Platform::LocalAdSdk> sdk_;
    std::shared_ptr<RewardsAdDesk> desk_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
};

} // namespace Morvane::Zandrel::Testing
