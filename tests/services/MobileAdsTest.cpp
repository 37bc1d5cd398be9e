/*
 * Runs the ad manager, its handlers and the video buttons against a local ad SDK, with a fake card
 * presenter in the player's place. A test asks for an ad, advances frames so that the SDK's
 * answers arrive, and then closes the open card as watched out or closed early. The second fixture
 * loads settings whose network ids give no handler and looks for the error events in the analytics
 * record. SDK, presenter and settings are shared by the whole process, so they are set before the
 * manager is first used and cleared in TearDown.
 */
#include "game/GameFixture.h"
#include "platform/core/Files.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "scenes/AdLooks.h"
#include "services/ads/AdMobNetworkHandler.h"
#include "services/ads/InvokeOnMainThread.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/MobileAdsSettings.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Morvane::Zandrel::Testing {

namespace {

// Stands in for the ad cards' look: remembers the open card and closes it when the test says.
struct CardDesk : Platform::AdPresenter {
    std::vector<Platform::AdCard> cards;
    // Belongs to the latest card only. Calling it before a card has been shown would throw, as the
    // function is still empty.
    std::function<void(bool)> close;
    bool ShowCard(const Platform::AdCard& card, std::function<void(bool)> closed,
                  std::function<void()>) override {
        cards.push_back(card);
        close = std::move(closed);
        return true;
    }
    void SetBanner(const Platform::AdCard*, std::function<void()>) override {}
};

class MobileAdsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const auto shipped =
            Platform::ReadFile(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets/MobileAdsSettings.json");
        ASSERT_TRUE(shipped);
        PutAsset("MobileAdsSettings", *shipped);
        // Comes after the asset is in place, so that the settings are read from the shipped file
        // and not kept from an earlier test.
        MobileAdsSettings::ResetForTesting();
        sdk_ = std::make_shared<Platform::LocalAdSdk>(
            Platform::LocalAdSdk::Options{std::chrono::milliseconds(0), 5});
        // The SDK and the presenter must both be in place before the manager is asked for, because
        // its start-up already initialises the SDK and loads ads.
        AdMobNetworkHandler::SetSdkForTesting(sdk_);
        desk_ = std::make_shared<CardDesk>();
        Platform::LocalAdSdk::SetPresenter(desk_);
        ads_ = MobileAdsManager::Instance();
        ASSERT_NE(ads_, nullptr);
        // Gives initialisation and the first loads time to finish; tests expect ready ads without
        // running further frames.
        Frames(3);
    }
    void TearDown() override {
        Platform::LocalAdSdk::SetPresenter(nullptr);
        AdMobNetworkHandler::SetSdkForTesting(nullptr);
        GameFixture::TearDown();
        // Dropped only after the game is gone. The queue is drained after that, so no callback
        // left over from this test waits for the next one.
        sdk_.reset();
        InvokeOnMainThread::Queue().Drain();
        MobileAdsSettings::ResetForTesting();
    }
    // Each frame first lets the ad thread deliver what it has.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            sdk_->Flush();
            engine_->Frame(1.f / 60.f);
        }
    }
    std::shared_ptr<Platform::LocalAdSdk> sdk_;
    std::shared_ptr<CardDesk> desk_;
    MobileAdsManager* ads_ = nullptr;
};

// The component is added before its id and button are set, so whatever it does on being enabled
// happens without them. A test that needs that step with the button in place has to switch the
// object off and on again.
VideoAdsButton& MakeButton(Platform::Object& parent, const char* id) {
    Platform::Object& root = parent.CreateChild("Video");
    auto& video = root.AddComponent<VideoAdsButton>();
    video.id = id;
    video.button = &root.CreateChild("Button");
    return video;
}

} // namespace

TEST_F(MobileAdsTest, TheShippedSettingsServeEveryFormatFromTheLocalSource) {
    EXPECT_TRUE(ads_->IsInitialized());
    EXPECT_TRUE(ads_->RewardAdReady());
    EXPECT_TRUE(ads_->InterstitialAdReady());
    EXPECT_TRUE(sdk_->Initialized());
}

TEST_F(MobileAdsTest, ARewardedVideoWatchedOutPaysOnceAndOneClosedEarlyPaysNothing) {
    for (bool watchedOut : {true, false}) {
        int paid = 0;
        auto listening = VideoAdsButton::OnFreeHint.Connect([&] { ++paid; });
        VideoAdsButton& video = MakeButton(engine_->Canvas(), VideoAdsButton::FreeHintPopup);
        Frames(2);
        ASSERT_TRUE(video.button->ActiveSelf());
        video.OnButtonClicked();
        Frames(2);
        ASSERT_EQ(desk_->cards.back().format, Platform::AdFormat::Rewarded);
        EXPECT_EQ(desk_->cards.back().countdownSeconds, 5);
        EXPECT_TRUE(ads_->AdBeingShown());
        // True stands for a video watched to its end, false for one closed early; only the first
        // may raise the hint event.
        desk_->close(watchedOut);
        Frames(3);
        EXPECT_EQ(paid, watchedOut ? 1 : 0) << watchedOut;
        EXPECT_FALSE(ads_->AdBeingShown());
        EXPECT_EQ(video.rewardGiven, watchedOut);
        // The next ad is loaded again; a second tap on a button that has paid plays nothing.
        EXPECT_TRUE(ads_->RewardAdReady());
        if (watchedOut) {
            // The number of cards is compared, because a second video would show up as one more
            // card even if it paid nothing.
            const auto shown = desk_->cards.size();
            video.OnButtonClicked();
            Frames(2);
            EXPECT_EQ(desk_->cards.size(), shown);
            EXPECT_EQ(paid, 1);
        } else {
            desk_->cards.clear();
        }
        // Removes this round's button, so the next round starts with a fresh one that has not
        // paid.
        video.GetObject().Destroy();
        Frames(1);
    }
}

TEST_F(MobileAdsTest, AFullScreenAdThatCannotBeShownCountsAsClosed) {
    for (auto format : {Platform::AdFormat::Interstitial, Platform::AdFormat::Rewarded}) {
        sdk_->FailShows(format, true);
        int finished = 0;
        const bool shown = format == Platform::AdFormat::Interstitial
                               ? ads_->ShowInterstitialAd([&] { ++finished; })
                               : ads_->ShowRewardAd([&] { ++finished; }, {});
        // True means the request was accepted, not that a card opened. The failure comes back in
        // later frames and runs the finished callback, so a caller waiting for the ad to end is
        // not left hanging.
        EXPECT_TRUE(shown);
        Frames(3);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(ads_->AdBeingShown());
        // Whether the next ad is loading or loaded does not matter here, as long as the handler
        // has left Showing.
        EXPECT_NE(format == Platform::AdFormat::Interstitial ? ads_->InterstitialAdState()
                                                             : ads_->RewardAdState(),
                  AdNetworkHandler::AdState::Showing);
        sdk_->FailShows(format, false);
    }
    EXPECT_TRUE(desk_->cards.empty());
}

TEST_F(MobileAdsTest, AFailedLoadIsRetriedAfterTheWait) {
    // The ad loaded in SetUp is not affected; the switch only catches the load that follows it.
    sdk_->FailLoads(Platform::AdFormat::Rewarded, true);
    // Use up the loaded ad so the next load is the failing one.
    ads_->ShowRewardAd();
    Frames(2);
    desk_->close(false);
    Frames(3);
    EXPECT_FALSE(ads_->RewardAdReady());
    sdk_->FailLoads(Platform::AdFormat::Rewarded, false);
    // At 1/60 second a frame, 240 frames give the retry four seconds of frame time. The loop stops
    // at the first frame with an ad ready.
    for (int i = 0; i < 60 * 4 && !ads_->RewardAdReady(); ++i)
        Frames(1);
    EXPECT_TRUE(ads_->RewardAdReady());
}

TEST_F(MobileAdsTest, RemovingAdsStopsEveryFormatOnce) {
    int removed = 0;
    auto c = ads_->OnAdsRemoved.Connect([&] { ++removed; });
    ads_->RemoveAds();
    ads_->RemoveAds();
    EXPECT_EQ(removed, 1);
    int finished = 0;
    // Unlike a show that fails, a refused one returns false and never runs its callback, so
    // callers have to look at the result.
    EXPECT_FALSE(ads_->ShowInterstitialAd([&] { ++finished; }));
    EXPECT_FALSE(ads_->ShowRewardAd({}, {}));
    Frames(3);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(desk_->cards.empty());
    // The video that had loaded before stays in its handler, but no button offers it any more.
    EXPECT_EQ(ads_->RewardAdState(), AdNetworkHandler::AdState::Loaded);
    EXPECT_FALSE(ads_->RewardAdReady());
    VideoAdsButton& video = MakeButton(engine_->Canvas(), VideoAdsButton::FreeHintPopup);
    video.GetObject().SetActive(false);
    video.GetObject().SetActive(true); // enabled again, now with its button set
    Frames(1);
    EXPECT_FALSE(video.button->ActiveSelf());
}

TEST_F(MobileAdsTest, APopupsButtonMadeAVideoButtonPlaysItsVideoAndRaisesItsEventOnce) {
    int hints = 0;
    auto listening = VideoAdsButton::OnFreeHint.Connect([&] { ++hints; });
    Platform::Object& card = engine_->Canvas().CreateChild("Card");
    // Kept inactive while the button is converted, so the video button is first enabled when the
    // popup opens, with its id already set.
    card.SetActive(false);
    auto& button = card.CreateChild("WatchButton").AddComponent<Platform::Button>();
    MakeVideoAdsButton(button, VideoAdsButton::FreeHintPopup);
    // Switched off by hand, so that finding it active later proves the video logic turned it on.
    button.GetObject().SetActive(false);
    card.SetActive(true); // the popup opens: a video is ready, so its button shows
    Frames(1);
    ASSERT_TRUE(button.GetObject().ActiveSelf());
    button.onClick();
    Frames(2);
    desk_->close(true);
    Frames(3);
    EXPECT_EQ(hints, 1);
    EXPECT_FALSE(button.GetObject().ActiveSelf());
}

// Settings that name a network without a handler and one that does not exist.
class AdNetworkIdsTest : public GameFixture {
protected:
    void TearDown() override {
        MobileAdsManager::SetHandlerFactoryForTesting({});
        GameFixture::TearDown();
        MobileAdsSettings::ResetForTesting();
    }
};

TEST_F(AdNetworkIdsTest, AFormatWithoutAHandlerShowsNothingAndAnUnknownNetworkIsReported) {
    // The banner and reward ids both end without a handler, but the error event looked for below
    // is the one naming Nowhere.
    PutAsset("MobileAdsSettings", R"({"adsEnabled": true, "androidSettings": {"bannerNetworkId": "TulvexAds",
        "interstitialNetworkId": "Ironsource", "rewardNetworkId": "Nowhere"}})");
    MobileAdsSettings::ResetForTesting();
    MobileAdsManager* ads = MobileAdsManager::Instance();
    engine_->Frame(1.f / 60.f);
    ASSERT_TRUE(ads->IsInitialized());
    EXPECT_EQ(ads->BannerAdHandler(), nullptr);
    EXPECT_FALSE(ads->BannerAdReady());
    // Neither call has a handler to go to and both must simply return. The position then reads
    // Bottom and the height 0.
    ads->LoadBannerAd();
    ads->ShowBannerAd();
    EXPECT_EQ(ads->GetBannerPosition(), MobileAdsSettings::BannerPosition::Bottom);
    EXPECT_EQ(ads->GetBannerHeightInPixels(1.f), 0.f);
    EXPECT_FALSE(ads->ShowInterstitialAd([] {}));
    EXPECT_EQ(ads->RewardAdHandler(), nullptr);
    // The value 2 is not accepted: the status reads Personalized afterwards and an error event is
    // recorded.
    ads->SetConsentStatus(2);
    EXPECT_EQ(ads->ConsentStatus(), MobileAdsManager::ConsentType::Personalized);
    const auto lines = record_->Take();
    // Compares whole lines, including the event value at the end, so the text must match letter
    // for letter.
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("design Error:RewardedAdNetworkHandler:Unknown ad network id: Nowhere 1"));
    EXPECT_TRUE(has("design Error:Invalid constent status:Error 1"));
}

} // namespace Morvane::Zandrel::Testing
