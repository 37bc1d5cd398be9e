#pragma once

// The real game started headless, with the store, its popups, the power-up buttons and both pots in the
// main scene, and the local ad source whose rewarded cards the test closes.
#include "economy/pots/BoardHiddenCoinPotButton.h"
#include "economy/pots/BoardWordPotButton.h"
#include "economy/powerups/BoardPowerUpButton.h"
#include "economy/store/Store.h"
#include "economy/store/ui/IAPCoinsBalanceTimer.h"
#include "economy/store/ui/IAPStorePopUp.h"
#include "economy/store/ui/StorePackPayout.h"
#include "economy/store/ui/StoreUi.h"
#include "platform/core/Clock.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "popups/Popup.h"
#include "scenes/PotLooks.h"
#include "scenes/StoreLooks.h"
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
        PlayerRecord().SetHourlyPuzzleTutorialCompleted(true);
        PlayerRecord().SetWordPotTutorialCompleted(true);
        PlayerRecord().SetHiddenCoinsTutorialCompleted(true);
        for (int type = 0; type < 3; ++type)
            PlayerRecord().setTutorialPowerUpCompleted(type);
        CreateStoreWhenMissing();
        AddEconomyParts();
        ASSERT_NE(MobileAdsManager::Instance(), nullptr);
        ASSERT_TRUE(StepUntil([] { return MobileAdsManager::Instance()->RewardAdReady(); }, 120));
    }
    void TearDown() override {
        connections_.clear();
        Platform::LocalAdSdk::SetPresenter(nullptr);
        FlowFixture::TearDown();
        if (ownStore_) StoreUi::SetGameStore(nullptr);
        ownStore_.reset();
        AdMobNetworkHandler::SetSdkForTesting(nullptr);
        sdk_.reset();
        InvokeOnMainThread::Drain();
        MobileAdsSettings::ResetForTesting();
    }

    // The game manager creates the store once it holds one; until then the fixture does it the same way.
    void CreateStoreWhenMissing() {
        if (StoreUi::GameStore()) return;
        StoreContext context = Store::GameContext();
        auto counters = context.counters;
        context.counters = [this, counters] {
            StoreTriggerCounters c = counters ? counters() : StoreTriggerCounters{};
            if (sessions) c.numOfSession = *sessions;
            return c;
        };
        ownStore_ = Store::createStore(true, std::move(context));
        StoreUi::SetGameStore(ownStore_.get());
        connections_.push_back(
            ownStore_->OnProductPurchased.Connect([](const std::string& sku) { PayOutStorePack(sku); }));
        connections_.push_back(
            ownStore_->OnSpecialOfferSetup.Connect([] { Controller().onSpecialOfferSetup(); }));
        ownStore_->setStore();
    }

    // What the main scene and the game screen take from these builders, unless they already did.
    void AddEconomyParts() {
        UIScreenController& c = Controller();
        Platform::Object& root = *c.GetObject().Parent();
        Platform::Object& popups = *root.Find("Popups");
        Platform::Object& screens = *root.Find("Screens");
        auto& game = ScreenOf<UIScreenGame>("game");
        if (!screens.GetComponentInChildren<BoardPowerUpButton>(true))
            BuildPowerUpButtons(*game.PowerUpsPanel);
        if (!screens.GetComponentInChildren<BoardWordPotButton>(true))
            BuildWordPotButton(*game.wordPotButton);
        if (!screens.GetComponentInChildren<BoardHiddenCoinPotButton>(true))
            BuildHiddenCoinsPotButton(*game.hiddenCoinPotButton);
        if (!c.GetPopUp("store")) BuildStorePopups(popups);
        if (!c.GetPopUp("pot")) BuildPotPopups(popups, screens);
        for (Popup* popup : popups.GetComponentsInChildren<Popup>(true))
            if (std::ranges::none_of(c.popups, [&](const auto& p) { return p.Get() == popup; }))
                c.popups.emplace_back(popup);
        Platform::Object& holder = *c.HardCurrencyBalanceText()->GetObject().Parent();
        if (!holder.GetComponent<IAPCoinsBalanceTimer>()) BuildCoinsBalanceTimer(holder);
        Frames(2);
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

    std::optional<int> sessions;
    std::shared_ptr<Platform::LocalAdSdk> sdk_;
    std::shared_ptr<AdDesk> desk_;
    std::unique_ptr<Store> ownStore_;
    std::vector<Platform::ScopedConnection> connections_;
};

} // namespace Morvane::Zandrel::Testing
