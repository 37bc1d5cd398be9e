// The ad SDK adapter against an SDK whose ads answer only when the test says, on the main-thread queue.
#include "services/ads/AdMobNetworkHandler.h"

#include "platform/sdk/ads/AdSdk.h"
#include "services/ads/InvokeOnMainThread.h"
#include "services/ads/MobileAdsSettings.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Morvane::Zandrel {
namespace {

using State = AdNetworkHandler::AdState;

// An ad that never answers by itself. It writes down the calls it gets, in order, and keeps the
// adapter's listener so that a test can fire loaded, failedToLoad or failedToShow when it wants;
// until then the adapter stays in its loading state.
struct HeldAd : Platform::Ad {
    Platform::AdListener listener;
    std::vector<std::string> calls;
    void SetListener(Platform::AdListener l) override { listener = std::move(l); }
    void Load(const Platform::AdRequest& request) override {
        calls.push_back("load");
        // Extras follow the "load" entry as "key=value", so a test can check what a request
        // carried.
        for (const auto& [key, value] : request.extras)
            calls.emplace_back(key).append("=").append(value);
    }
    bool Show() override {
        calls.push_back("show");
        // True says only that the show was accepted; a failure can still follow through the
        // listener.
        return true;
    }
    void Hide() override { calls.push_back("hide"); }
    void Destroy() override { calls.push_back("destroy"); }
    float HeightInPixels() const override { return 101.f; }
    std::string ResponseId() const override { return "r"; }
};

struct HeldSdk : Platform::AdSdk {
    // Shared with the adapter, so a test can still read an ad's calls after the adapter has let it
    // go, and count how many were created.
    std::vector<std::shared_ptr<HeldAd>> banners, rewarded;
    void Initialize(const std::string&) override {}
    std::shared_ptr<Platform::Ad> CreateBanner(const std::string&, Platform::AdSize,
                                               Platform::AdPosition) override {
        return banners.emplace_back(std::make_shared<HeldAd>());
    }
    std::shared_ptr<Platform::Ad> CreateInterstitial(const std::string&) override {
        return std::make_shared<HeldAd>();
    }
    std::shared_ptr<Platform::Ad> CreateRewarded(const std::string&) override {
        return rewarded.emplace_back(std::make_shared<HeldAd>());
    }
};

class AdMobNetworkHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MobileAdsSettings::ResetForTesting();
        // Set before a test calls Initialize, since the adapter asks this SDK for its ads from
        // then on.
        AdMobNetworkHandler::SetSdkForTesting(sdk);
    }
    void TearDown() override {
        AdMobNetworkHandler::SetSdkForTesting(nullptr);
        // The queue is shared by the tests; what is left in it runs here and not in the middle of
        // the next test.
        InvokeOnMainThread::Drain();
        MobileAdsSettings::ResetForTesting();
    }
    // The SDK answers on its own thread; the adapter acts in the next drain.
    static void Answer(const std::function<void()>& callback) {
        callback();
        InvokeOnMainThread::Drain();
    }
    std::shared_ptr<HeldSdk> sdk = std::make_shared<HeldSdk>();
    std::shared_ptr<AdMobNetworkHandler> handler = std::make_shared<AdMobNetworkHandler>();
};

TEST_F(AdMobNetworkHandlerTest, ABannerWantedWhileLoadingShowsOnArrivalAndOneLostOnScreenIsHiddenFirst) {
    handler->bannerAdsEnabled = true;
    std::vector<std::string> events;
    auto shown = handler->OnBannerAdShown.Connect([&] { events.push_back("shown"); });
    auto hidden = handler->OnBannerAdHidden.Connect([&] { events.push_back("hidden"); });
    auto failed = handler->OnBannerAdFailedToLoad.Connect([&] { events.push_back("failed"); });
    handler->Initialize(); // banner off at start: loaded, and kept hidden
    ASSERT_EQ(sdk->banners.size(), 1u);
    EXPECT_EQ(sdk->banners[0]->calls, (std::vector<std::string>{"load", "hide"}));
    // While the banner loads, a show request only records the wish: the state stays Loading, and
    // the arrival turns it into Shown.
    handler->ShowBannerAd();
    EXPECT_EQ(handler->BannerAdState(), State::Loading);
    Answer(sdk->banners[0]->listener.loaded);
    EXPECT_EQ(handler->BannerAdState(), State::Shown);
    Answer([&] { sdk->banners[0]->listener.failedToLoad("gone"); });
    // The hidden event comes before the failure, so listeners see the banner leave the screen
    // before they hear that it is lost.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden", "failed"}));
    EXPECT_EQ(handler->BannerAdState(), State::None);
    // Without a view a show request starts nothing; the next load makes a new view.
    handler->ShowBannerAd();
    EXPECT_EQ(sdk->banners.size(), 1u);
    handler->LoadBannerAd();
    ASSERT_EQ(sdk->banners.size(), 2u);
    handler->HideBannerAd(); // not wanted any more before it arrives
    Answer(sdk->banners[1]->listener.loaded);
    // The hide withdrew the earlier wish, so the arrived banner stops at Loaded.
    EXPECT_EQ(handler->BannerAdState(), State::Loaded);
}

TEST_F(AdMobNetworkHandlerTest, TheBannerHeightIsMeasuredOnATemporaryViewOnceAndKept) {
    EXPECT_EQ(handler->GetBannerHeightInPixels(2.f), 0.f); // not initialised
    handler->Initialize();
    // The view reports 101 pixels, and 101 / 2 = 50.5 comes out as 50. The next call passes 3 and
    // still gets 50, where a new measurement would give about 33.
    EXPECT_EQ(handler->GetBannerHeightInPixels(2.f), 50.f);
    EXPECT_EQ(handler->GetBannerHeightInPixels(3.f), 50.f);
    // Two queries made a single view, and its last call is the destroy: measuring leaves no banner
    // behind.
    ASSERT_EQ(sdk->banners.size(), 1u);
    EXPECT_EQ(sdk->banners[0]->calls.back(), "destroy");
}

TEST_F(AdMobNetworkHandlerTest, ARewardedAdThatFailsToShowEmptiesItsFormatAndLoadsAgainWithoutPersonalising) {
    handler->rewardAdsEnabled = true;
    // Set before Initialize because the first load starts there, and its request must already
    // carry npa=1.
    handler->SetConsentStatus(AdConsentType::NonPersonalized);
    handler->Initialize();
    ASSERT_EQ(sdk->rewarded.size(), 1u);
    EXPECT_EQ(sdk->rewarded[0]->calls, (std::vector<std::string>{"load", "npa=1"}));
    Answer(sdk->rewarded[0]->listener.loaded);
    ASSERT_TRUE(handler->ShowRewardAd());
    Answer([&] { sdk->rewarded[0]->listener.failedToShow("busy"); });
    // The failed ad is not used again: a second one is created and is loading at once, without a
    // call from the test.
    ASSERT_EQ(sdk->rewarded.size(), 2u);
    EXPECT_EQ(handler->RewardAdState(), State::Loading);
}

} // namespace
} // namespace Morvane::Zandrel
