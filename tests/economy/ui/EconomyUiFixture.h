#pragma once

// The real game started headless: the store, its popups, the power-up buttons and both pots as the main
// scene builds them, the local ad source whose rewarded cards the test closes, remote values handed over
// as the remote configuration delivers them, and restarts on the same data folder.
#include "economy/pots/BoardHiddenCoinPotButton.h"
#include "economy/pots/BoardWordPotButton.h"
#include "economy/powerups/BoardPowerUpButton.h"
#include "economy/store/Store.h"
#include "economy/store/ui/IAPCoinsBalanceTimer.h"
#include "economy/store/ui/IAPStorePopUp.h"
#include "economy/store/ui/StorePackPayout.h"
#include "economy/store/ui/StoreUi.h"
#include "game/RemoteSettingsManager.h"
#include "game/records/Player.h"
#include "platform/core/Clock.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/sdk/remote/RemoteConfig.h"
#include "platform/ui/Button.h"
#include "popups/Popup.h"
#include "screens/FlowFixture.h"
#include "screens/UIScreenGame.h"
#include "services/ads/AdMobNetworkHandler.h"
#include "services/ads/InvokeOnMainThread.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/MobileAdsSettings.h"

#include <optional>

namespace Morvane::Zandrel::Testing {

// Stands in for the ad cards' look: keeps the open card until the test closes it.
struct AdDesk : Platform::AdPresenter {
    int shown = 0;
    std::function<void(bool)> close;
    bool ShowCard(const Platform::AdCard&, std::function<void(bool)> closed, std::function<void()>) override {
        ++shown;
        close = std::move(closed);
        return true;
    }
    void SetBanner(const Platform::AdCard*, std::function<void()>) override {}
};

// A remote configuration that holds fixed values.
struct FixedRemoteConfig : Platform::RemoteConfig {
    Values values;
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values)
            keys.push_back(key);
        return keys;
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        for (const auto& [k, value] : values)
            if (k == key) return value;
        return std::string(fallback);
    }
    bool LastUpdateFromServer() const override { return true; }
    void FetchNow() override {}
    void Poll() override {}
};

class EconomyUiFixture : public FlowFixture {
protected:
    void SetUp() override {
        MobileAdsSettings::ResetForTesting();
        sdk_ = std::make_shared<Platform::LocalAdSdk>(
            Platform::LocalAdSdk::Options{std::chrono::milliseconds(0), 5});
        AdMobNetworkHandler::SetSdkForTesting(sdk_);
        desk_ = std::make_shared<AdDesk>();
        Platform::LocalAdSdk::SetPresenter(desk_);
        FlowFixture::SetUp();
        for (int cells : {4, 9, 16, 25, 36, 49, 64, 81, 100})
            PlayerRecord().setTutorialBoardCompleted(cells);
        Player& player = PlayerRecord();
        player.SetHourlyPuzzleTutorialCompleted(true);
        player.SetTournamentTutorialCompleted(true);
        player.SetSideModalTutorialCompleted(true);
        player.SetWordPotTutorialCompleted(true);
        player.SetHiddenCoinsTutorialCompleted(true);
        for (int type = 0; type < 3; ++type)
            player.setTutorialPowerUpCompleted(type);
        // No reward popup opens by itself over what a test looks at (a daily reward due within a day).
        player.SetFreeCoinsPopUpCompleted(true);
        player.SetRateUsPopUpCompleted(true);
        player.SetNextDailyRewardAt(Now() + std::chrono::hours(23));
        ASSERT_NE(StoreUi::GameStore(), nullptr);
        ASSERT_NE(MobileAdsManager::Instance(), nullptr);
        ASSERT_TRUE(StepUntil([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 120));
    }
    void TearDown() override {
        Platform::LocalAdSdk::SetPresenter(nullptr);
        FlowFixture::TearDown();
        RemoteSettingsManager::SetConfigForTesting(nullptr);
        AdMobNetworkHandler::SetSdkForTesting(nullptr);
        sdk_.reset();
        InvokeOnMainThread::Drain();
        MobileAdsSettings::ResetForTesting();
    }

    // The game ends (paused first, as a phone does before it is closed) and starts again on the same data
    // folder and the same virtual time.
    void Restart() {
        const Platform::UtcTime at = Now();
        runner_->GetEngine().Pause(true);
        Platform::Prefs::Instance().Save();
        runner_.reset();
        InvokeOnMainThread::Drain();
        Platform::Prefs::Instance().Load();
        GameManager::ClearFatalErrorForTesting();
        record_ = std::make_shared<AnalyticsRecord>();
        runner_ = std::make_unique<Platform::HeadlessRunner>(Platform::HeadlessSettings{.startUtc = at});
        ASSERT_TRUE(runner_->Start(
            [](Platform::Engine& e, const Platform::HostOptions&) { return RegisterStartupScenes(e); }));
        auto services = FakeServices(record_);
        engine_ = std::make_shared<CountingEngine>(record_);
        services.engine = engine_;
        AnalyticsManager::Instance()->SetServices(services);
        ASSERT_TRUE(runner_->StepUntil([&] { return Logged("Initial:Loading:EverythingLoaded"); }, 60 * 40));
        AddListScreensWhenMissing();
        // A player who bought the no-ads pack starts without any ads.
        if (PlayerRecord().BannerAds()) {
            ASSERT_TRUE(StepUntil([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 120));
        }
    }

    // Frames in which the ad thread delivers what it has first.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (sdk_) sdk_->Flush();
            runner_->Step();
        }
    }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    void Wait(double seconds) { Frames(static_cast<int>(seconds / runner_->FrameSeconds()) + 1); }

    static glm::vec2 Centre(const Platform::Object& object) {
        const auto corners = object.WorldCorners();
        return (corners[0] + corners[2]) / 2.f;
    }
    // A finger on the middle of the object, as a player taps it.
    void TapOn(const Platform::Object& object) {
        ASSERT_TRUE(object.ActiveInHierarchy()) << object.Path();
        runner_->Tap(Centre(object));
        Frames(1);
    }
    void TapOn(const std::string& path) {
        Platform::Object* object = Controller().GetObject().Parent()->FindPath(path);
        ASSERT_NE(object, nullptr) << path;
        TapOn(*object);
    }
    // The rewarded card that a video button put up, watched to its end.
    void WatchVideo() {
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(desk_->close); }, 60));
        auto close = std::exchange(desk_->close, {});
        close(true);
        Frames(3);
    }

    Platform::Object& PopupObject(const char* id) { return *Controller().GetPopUp(id); }
    bool PopupShown(const char* id) {
        Popup* current = Controller().CurrentPopUp();
        return current && current->id == id;
    }
    void OpenAndSettle(Platform::Object& control, const char* id) {
        TapOn(control);
        ASSERT_TRUE(StepUntil([&] { return PopupShown(id); }, 30)) << id;
        Wait(1.2);
    }
    static Store& GameStore() { return *StoreUi::GameStore(); }
    static void JumpClock(std::chrono::seconds by) { Platform::Clock::Instance().JumpVirtualUtc(by); }
    static Platform::UtcTime Now() {
        return std::chrono::floor<std::chrono::seconds>(Platform::Clock::Instance().UtcNowPrecise());
    }

    // Remote values as the remote configuration hands them over, in this order.
    static void DeliverRemote(Platform::RemoteConfig::Values values) {
        auto config = std::make_shared<FixedRemoteConfig>();
        config->values = std::move(values);
        RemoteSettingsManager::SetConfigForTesting(config);
        RemoteSettingsManager::Instance()->RemoteSettingsGetCachedValues();
    }

    std::shared_ptr<Platform::LocalAdSdk> sdk_;
    std::shared_ptr<AdDesk> desk_;
};

} // namespace Morvane::Zandrel::Testing
