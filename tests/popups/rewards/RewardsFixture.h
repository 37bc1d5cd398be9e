#pragma once

// The real game started headless with the reward, rate-us and support popups and the settings menu in
// scene "Main".
#include "game/SessionFixture.h"
#include "popups/rateus/Outreach.h"
#include "popups/settings/SettingsMenu.h"
#include "popups/themes/MainScreenThemeManager.h"
#include "scenes/RewardLooks.h"
#include "scenes/SettingsLooks.h"
#include "services/ads/VideoAdsButton.h"

namespace Morvane::Zandrel::Testing {

class RewardsFixture : public SessionFixture {
protected:
    static constexpr Platform::UtcTime Start =
        Platform::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}} + 10h;

    RewardsFixture() : SessionFixture("zandrel-rewards-", 5) {}

    void SetUp() override {
        SessionFixture::SetUp();
        StartSession(Start);
    }
    void TearDown() override {
        SessionFixture::TearDown();
        Outreach::SetMailClientForTesting({});
    }

    // One run of the game in the test's data folder, up to its last loading step.
    void StartSession(Platform::UtcTime at) {
        Boot(at, [&] {
            Player& player = PlayerRecord();
            CompleteTutorials(player);
            // Tests of other popups keep the daily reward from opening by itself over the main screen
            // (within a day: a due time further ahead reads as a clock set back, and so as due).
            if (!dailyRewardDue_) player.SetNextDailyRewardAt(at + std::chrono::seconds(23h));
            AddMissingParts();
        });
        Frames(2);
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
            auto* theme = main->GetComponent<MainScreenThemeManager>();
            if (!theme) theme = &main->AddComponent<MainScreenThemeManager>();
            BindSettingsGear(BuildSettingsMenu(*main, *theme), *gear->GetComponent<Platform::Button>());
        }
    }

    Platform::Object* MainScreenObject() const {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == "main") return &s->GetObject();
        return nullptr;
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

    bool dailyRewardDue_ = true;
};

} // namespace Morvane::Zandrel::Testing
