// The ad handlers' shared guards and format states, through a handler that only records what reaches
// its network.
#include "services/ads/AdNetworkHandler.h"

#include "services/ads/IronsourceNetworkHandler.h"
#include "services/ads/MobileAdsSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {
namespace {

using State = AdNetworkHandler::AdState;

// Each network hook adds its name to the list, so the list shows which requests got past the base
// class's guards. The hooks report nothing back, so a format's state moves only when a test calls
// one of the public methods below, which pass on the base's protected notifications.
class RecordingHandler : public AdNetworkHandler {
public:
    std::vector<std::string> calls;

    std::string_view LogTag() const override { return "Recording"; }
    // The states the network reports, driven by the test.
    void Interstitial(State to) {
        // None matches no branch and leaves the format as it was, empty on a fresh handler. Shown
        // can be reported straight away, without Loading and Loaded before it.
        if (to == State::Loading) NotifyInterstitialAdLoading();
        if (to == State::Loaded) NotifyInterstitialAdLoaded();
        if (to == State::Shown) NotifyInterstitialAdShown();
    }
    void Rewarded(State to) {
        if (to == State::Loading) NotifyRewardAdLoading();
        if (to == State::Loaded) NotifyRewardAdLoaded();
        if (to == State::Shown) NotifyRewardAdShown();
    }
    void RewardedClosed() { NotifyRewardAdClosed(); }
    void RewardGranted() { NotifyRewardAdGranted("coins", 1.0); }

protected:
    void DoOnApplicationPause(bool) override { calls.push_back("pause"); }
    void DoInitialize() override {
        calls.push_back("init");
        // The base takes the network as started from this flag; without it the guards turn
        // requests away, as the tests of a handler that has not started show.
        isInitialized = true;
    }
    void DoLoadBannerAd() override { calls.push_back("loadBanner"); }
    void DoShowBannerAd() override { calls.push_back("showBanner"); }
    void DoHideBannerAd() override { calls.push_back("hideBanner"); }
    void DoLoadInterstitialAd() override { calls.push_back("loadInterstitial"); }
    void DoShowInterstitialAd() override { calls.push_back("showInterstitial"); }
    void DoLoadRewardAd() override { calls.push_back("loadReward"); }
    void DoShowRewardAd() override { calls.push_back("showReward"); }
    void DoAdsRemoved() override { calls.push_back("removed"); }
    void ConsentStatusUpdated() override { calls.push_back("consent"); }
    // Not zero, so that a height asked from the network differs from the 0 the base returns before
    // the start.
    float DoGetBannerHeightInPixels(float) override { return 50.f; }
    AdBannerPosition DoGetBannerPosition() override { return AdBannerPosition::Bottom; }
};

class AdNetworkHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The switches are on before the start, and the list is cleared after it, so tests do not
        // see the "init" entry.
        handler.bannerAdsEnabled = handler.interstitialAdsEnabled = handler.rewardAdsEnabled = true;
        handler.Initialize();
        handler.calls.clear();
    }
    // Takes the list and leaves it empty, so each check sees just the calls made since the one
    // before.
    std::vector<std::string> Calls() { return std::exchange(handler.calls, {}); }
    RecordingHandler handler;
};

TEST_F(AdNetworkHandlerTest, AShowReachesTheNetworkOnlyFromLoadedAndNeverBesideTheOtherFullScreenAd) {
    using CallList = std::vector<std::string>;
    // In the first half of the loop "interstitial" is the format being shown and "rewarded" the
    // other one; the second half feeds the same two values in swapped.
    struct Case {
        const char* name;
        State interstitial, rewarded;
        bool shown;
        CallList calls;
    };
    // Showing an empty format returns false but starts a load, so that a later show can succeed.
    // With the other format on screen not even that load starts.
    const Case cases[] = {
        {"empty: a load starts, nothing shows", State::None, State::None, false, {"loadInterstitial"}},
        {"loading: no second load", State::Loading, State::None, false, {}},
        {"loaded: shown", State::Loaded, State::None, true, {"showInterstitial"}},
        {"on screen already", State::Shown, State::None, false, {}},
        {"a rewarded ad on screen", State::Loaded, State::Shown, false, {}},
        {"a rewarded ad on screen, nothing loaded", State::None, State::Shown, false, {}},
    };
    for (const Case& c : cases) {
        // A new handler for each case, as states and calls would otherwise carry over to the next.
        RecordingHandler h;
        h.interstitialAdsEnabled = h.rewardAdsEnabled = true;
        h.Initialize();
        h.Interstitial(c.interstitial);
        h.Rewarded(c.rewarded);
        h.calls.clear();
        EXPECT_EQ(h.ShowInterstitialAd(), c.shown) << c.name;
        EXPECT_EQ(h.calls, c.calls) << c.name;
        // The recording hook sends no shown notification, and the state waits for that, so a
        // loaded ad is still Loaded after a successful show.
        EXPECT_EQ(h.InterstitialAdState(), c.interstitial) << c.name << ": the show itself moves no state";

        // The same with the two formats swapped.
        RecordingHandler r;
        r.interstitialAdsEnabled = r.rewardAdsEnabled = true;
        r.Initialize();
        r.Rewarded(c.interstitial);
        r.Interstitial(c.rewarded);
        r.calls.clear();
        CallList swapped;
        // The expected calls are translated to the other format: loadInterstitial becomes
        // loadReward, and showInterstitial becomes showReward.
        for (const std::string& call : c.calls)
            swapped.push_back(call == "loadInterstitial" ? "loadReward" : "showReward");
        EXPECT_EQ(r.ShowRewardAd(), c.shown) << c.name << " (rewarded)";
        EXPECT_EQ(r.calls, swapped) << c.name << " (rewarded)";
    }
}

TEST_F(AdNetworkHandlerTest, LoadsStartOnlyFromEmptyExceptTheBannersAndNeedTheirSwitch) {
    handler.Interstitial(State::Loaded);
    Calls();
    // An interstitial that is already loaded refuses another load, while the banner passes both of
    // its requests on to the network.
    EXPECT_FALSE(handler.LoadInterstitialAd());
    EXPECT_TRUE(handler.LoadBannerAd());
    EXPECT_TRUE(handler.LoadBannerAd());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"loadBanner", "loadBanner"}));

    // With its switch off a format is refused although it is empty, and the show does not start a
    // load either.
    handler.rewardAdsEnabled = false;
    EXPECT_FALSE(handler.LoadRewardAd());
    EXPECT_FALSE(handler.ShowRewardAd());
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AdNetworkHandlerTest, AfterRemovalNothingLoadsOrShowsButAnAdOnScreenStillClosesAndPays) {
    // Loading at the moment of removal, so the network's answer arrives after the ads are gone.
    handler.Rewarded(State::Loading);
    handler.AdsRemoved();
    EXPECT_EQ(Calls(), std::vector<std::string>{"removed"});
    int loaded = 0, closed = 0, granted = 0;
    auto a = handler.OnRewardAdLoaded.Connect([&] { ++loaded; });
    auto b = handler.OnRewardAdClosed.Connect([&] { ++closed; });
    auto c = handler.OnRewardAdGranted.Connect([&](const std::string&, double) { ++granted; });

    handler.Rewarded(State::Loaded);
    // The late Loaded is dropped whole: no event, and the state stays at Loading.
    EXPECT_EQ(handler.RewardAdState(), State::Loading) << "a muted notification moves no state";
    EXPECT_EQ(loaded, 0);
    // The grant and the close are not muted, as a player who was watching when the ads were
    // removed must still get the reward and return to the game.
    handler.RewardGranted();
    handler.RewardedClosed();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(closed, 1);

    EXPECT_FALSE(handler.LoadBannerAd());
    EXPECT_FALSE(handler.ShowInterstitialAd());
    EXPECT_FALSE(handler.ShowRewardAd());
    // This call gives no result to check; the empty list below shows that it did not reach the
    // network.
    handler.ShowBannerAd();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(AdNetworkHandlerTest, ARemovalBeforeTheNetworkIsUpIsIgnoredAndTheHandlerCanStillStart) {
    RecordingHandler late;
    late.AdsRemoved();
    // The flag must stay false here: had the removal stuck, this handler would be muted from its
    // start.
    EXPECT_FALSE(late.adsRemoved);
    EXPECT_EQ(late.GetBannerHeightInPixels(2.f), 0.f) << "not asked before the network is up";
    late.Initialize();
    // The list holds "init" alone, so the early removal did not reach the network either.
    EXPECT_EQ(late.calls, std::vector<std::string>{"init"});
    EXPECT_EQ(late.GetBannerHeightInPixels(2.f), 50.f);
}

TEST_F(AdNetworkHandlerTest, AClosedRewardedAdOnlyEmptiesAFormatThatWasOnScreen) {
    int closed = 0;
    auto connection = handler.OnRewardAdClosed.Connect([&] { ++closed; });
    handler.Rewarded(State::Loaded);
    handler.RewardedClosed();
    // The close event fires, but the state stays Loaded: an ad that was not on screen has not been
    // used up and can still be shown.
    EXPECT_EQ(handler.RewardAdState(), State::Loaded);
    handler.Rewarded(State::Shown);
    handler.RewardedClosed();
    EXPECT_EQ(handler.RewardAdState(), State::None);
    // Listeners heard both closes, including the one that left the state alone.
    EXPECT_EQ(closed, 2);
}

TEST_F(AdNetworkHandlerTest, AConsentChangeReachesAStartedNetworkOnly) {
    handler.SetConsentStatus(AdConsentType::Unknown);
    handler.SetConsentStatus(AdConsentType::NonPersonalized);
    // The two settings together bring one update to the network, not two.
    EXPECT_EQ(Calls(), std::vector<std::string>{"consent"});

    RecordingHandler early;
    early.SetConsentStatus(AdConsentType::Personalized);
    // Before the start the choice is stored but not sent, so it is there to be read when the
    // network comes up.
    EXPECT_EQ(early.consentStatus, AdConsentType::Personalized);
    EXPECT_TRUE(early.calls.empty());
}

TEST(IronsourceNetworkHandlerTest, NeverStartsSoItsFormatsShowNothingButItStillNamesABannerPosition) {
    IronsourceNetworkHandler stub;
    stub.bannerAdsEnabled = stub.interstitialAdsEnabled = stub.rewardAdsEnabled = true;
    // Initialize runs but leaves isInitialized false, so the shared guards refuse each request
    // below even though the switches are on.
    stub.Initialize();
    EXPECT_FALSE(stub.isInitialized);
    EXPECT_FALSE(stub.LoadBannerAd());
    EXPECT_FALSE(stub.ShowInterstitialAd());
    EXPECT_FALSE(stub.ShowRewardAd());
    EXPECT_EQ(stub.RewardAdState(), AdNetworkHandler::AdState::None);
    EXPECT_EQ(stub.GetBannerHeightInPixels(1.f), 0.f);
    // The position comes from the AdMob settings and needs no started network, unlike the height,
    // which is 0 here.
    EXPECT_EQ(stub.GetBannerPosition(), MobileAdsSettings::Instance().adMobConfig.BannerPosition());
}

} // namespace
} // namespace Morvane::Zandrel
