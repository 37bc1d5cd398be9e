/*
 * Runs banner, interstitial and rewarded ads through the ad SDK and passes their progress on
 * through the Notify calls. SDK callbacks don't touch the handler directly: OnMain and OnMainWith
 * post them through InvokeOnMainThread with a weak pointer, so one that arrives after the handler
 * is gone does nothing. The banner moves from None through Loading to Loaded, then between Loaded
 * and Shown, and falls back to None when a load fails. The interstitial object is reused for later
 * loads, while each rewarded load creates a new ad. Standard exceptions in the load and show paths
 * are reported, not passed on.
 */
#include "services/ads/AdMobNetworkHandler.h"

#include "platform/sdk/ads/AdSdk.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "services/ads/AdReports.h"
#include "services/ads/InvokeOnMainThread.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/MobileAdsSettings.h"
#include "services/analytics/AnalyticsManager.h"

#include <cmath>
#include <exception>

namespace Morvane::Zandrel {

namespace {

// One slot shared by all handlers, created on first use.
std::shared_ptr<Platform::AdSdk>& SdkSlot() {
    static std::shared_ptr<Platform::AdSdk> sdk;
    return sdk;
}

const MobileAdsSettings::AdMobConfig& Config() {
    return MobileAdsSettings::Instance().adMobConfig;
}

Platform::AdSize SdkSize(MobileAdsSettings::AdMobConfig::Config::BannerSize size) {
    using S = MobileAdsSettings::AdMobConfig::Config::BannerSize;
    switch (size) {
    case S::MediumRectangle:
        return Platform::AdSize::MediumRectangle;
    case S::IABBanner:
        return Platform::AdSize::IABBanner;
    case S::Leaderboard:
        return Platform::AdSize::Leaderboard;
    case S::SmartBanner:
        return Platform::AdSize::SmartBanner;
    case S::Banner:
        break;
    }
    // Banner, and any value outside the enum, ends up here. SdkPosition falls back to Bottom in
    // the same way.
    return Platform::AdSize::Banner;
}

Platform::AdPosition SdkPosition(AdBannerPosition position) {
    switch (position) {
    case AdBannerPosition::Top:
        return Platform::AdPosition::Top;
    case AdBannerPosition::TopLeft:
        return Platform::AdPosition::TopLeft;
    case AdBannerPosition::TopRight:
        return Platform::AdPosition::TopRight;
    case AdBannerPosition::BottomLeft:
        return Platform::AdPosition::BottomLeft;
    case AdBannerPosition::BottomRight:
        return Platform::AdPosition::BottomRight;
    case AdBannerPosition::Bottom:
        break;
    }
    return Platform::AdPosition::Bottom;
}

// Catches only exceptions derived from std::exception. Whatever body did before the throw stays
// done, including state changes and notifications.
template <class F> void Guarded(const char* key, F&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        AdReports::Exception(key, e.what());
    }
}

} // namespace

std::shared_ptr<Platform::AdSdk> AdMobNetworkHandler::Sdk() {
    if (!SdkSlot()) SdkSlot() = std::make_shared<Platform::LocalAdSdk>();
    return SdkSlot();
}

// Ads already created keep the SDK they came from; only later Sdk() calls see the change. After a
// null pointer the next call creates a LocalAdSdk.
void AdMobNetworkHandler::SetSdkForTesting(std::shared_ptr<Platform::AdSdk> sdk) {
    SdkSlot() = std::move(sdk);
}

// Needs a handler owned by a shared_ptr, as shared_from_this throws otherwise. The weak pointer is
// locked only when the posted action runs, and the lock keeps the handler alive until the action
// returns.
std::function<void()> AdMobNetworkHandler::OnMain(std::function<void(AdMobNetworkHandler&)> action) {
    std::weak_ptr<AdNetworkHandler> weak = shared_from_this();
    return [weak, action = std::move(action)] {
        InvokeOnMainThread::Action([weak, action] {
            if (auto self = weak.lock()) action(static_cast<AdMobNetworkHandler&>(*self));
        });
    };
}

template <class Arg>
std::function<void(Arg)>
AdMobNetworkHandler::OnMainWith(std::function<void(AdMobNetworkHandler&, Arg)> action) {
    std::weak_ptr<AdNetworkHandler> weak = shared_from_this();
    return [weak, action = std::move(action)](Arg arg) {
        // The argument is stored by value, since a reference could dangle by the time the action
        // runs: for const std::string& the decayed type is std::string.
        InvokeOnMainThread::Action([weak, action, value = std::decay_t<Arg>(arg)] {
            if (auto self = weak.lock()) action(static_cast<AdMobNetworkHandler&>(*self), value);
        });
    };
}

void AdMobNetworkHandler::DoInitialize() {
    Sdk()->Initialize(Config().AppId());
    isInitialized = true;
    // The loads below install listeners that post through InvokeOnMainThread, so its instance is
    // created first.
    InvokeOnMainThread::CreateInstance();
    if (bannerAdsEnabled) {
        // Set before the preload, because the banner's loaded callback reads it to decide whether
        // to show the banner at once.
        showBannerAd = Config().ShowBannerOnStart();
        PreLoadBannerAd();
    }
    if (interstitialAdsEnabled && preLoadInterstitialAds) LoadInterstitialAd();
    if (rewardAdsEnabled && preLoadRewardAds) LoadRewardAd();
}

Platform::AdRequest AdMobNetworkHandler::CreateAdRequestBuilder() const {
    Platform::AdRequest request;
    for (const auto& id : Config().DeviceTestIds())
        request.testDeviceIds.push_back(id);
    // The "npa" extra asks for non-personalized ads; with any other consent status nothing is
    // added.
    if (consentStatus == AdConsentType::NonPersonalized) request.extras.emplace_back("npa", "1");
    if (Config().isChildDirected) request.childDirected = true;
    return request;
}

void AdMobNetworkHandler::SubmitResponseId(const char* placement, const std::shared_ptr<Platform::Ad>& ad,
                                           const char* errorKey) {
    // The ad can be null here: the callback runs later than the SDK's report, and the banner may
    // have been dropped in between.
    if (!AnalyticsManager::Exists() || !ad) return;
    // Guarded on its own, so a failure in reporting the id doesn't keep the caller from marking
    // the ad as loaded.
    Guarded(errorKey, [&] {
        const auto id = ad->ResponseId();
        if (!id.empty()) AnalyticsManager::Instance()->submitAdResponseIDAnalytics(placement, id);
    });
}

void AdMobNetworkHandler::CreateBannerAd() {
    Guarded("AdsAdmobCreateBanner", [&] {
        SetBannerAdState(AdState::Loading);
        NotifyBannerAdLoading();
        bannerView = Sdk()->CreateBanner(Config().BannerPlacementId(), SdkSize(Config().BannerSize()),
                                         SdkPosition(DoGetBannerPositionOfManager()));
        Platform::AdListener listener;
        listener.loaded = OnMain([](AdMobNetworkHandler& h) {
            h.SubmitResponseId("banner", h.bannerView, "AdsBannerResponseID");
            h.SetBannerAdState(AdState::Loaded);
            h.NotifyBannerAdLoaded();
            // A banner that was asked for while it was loading is shown here, provided preloading
            // is on and BannerGuard agrees.
            if (h.showBannerAd && h.preLoadBannerAds && h.BannerGuard()) h.DoShowBannerAd();
        });
        listener.failedToLoad =
            OnMainWith<const std::string&>([](AdMobNetworkHandler& h, const std::string& m) {
                if (h.bannerView) h.bannerView->Destroy();
                h.bannerView.reset();
                // Checked before the state is reset, or a banner that was on screen would vanish
                // without a hidden notification.
                if (h.BannerAdState() == AdState::Shown) h.NotifyBannerAdHidden();
                // None lets the next load or show create a fresh banner.
                h.SetBannerAdState(AdState::None);
                h.NotifyBannerAdFailedToLoad(m);
            });
        listener.leavingApplication =
            OnMain([](AdMobNetworkHandler& h) { h.NotifyBannerLeavingApplication(); });
        // The listener is in place before Load, so no callback of this load can be missed.
        bannerView->SetListener(std::move(listener));
        bannerView->Load(CreateAdRequestBuilder());
        // Hidden right after the request, so the banner stays out of sight until DoShowBannerAd
        // shows it.
        bannerView->Hide();
    });
}

// The position of the manager's current banner handler wins over this handler's own; the
// configured position serves when there is no manager or no banner handler.
AdBannerPosition AdMobNetworkHandler::DoGetBannerPositionOfManager() {
    auto* manager = MobileAdsManager::Exists() ? MobileAdsManager::Instance() : nullptr;
    auto* handler = manager ? manager->BannerAdHandler() : nullptr;
    return handler ? handler->GetBannerPosition() : DoGetBannerPosition();
}

void AdMobNetworkHandler::DoLoadBannerAd() {
    // A banner that is loading, loaded or shown is left alone, so repeated calls don't start a
    // second request.
    if (!bannerView || BannerAdState() == AdState::None) CreateBannerAd();
}

void AdMobNetworkHandler::DoShowBannerAd() {
    Guarded("AdsAdmobShowBanner", [&] {
        if (!bannerView) {
            SetBannerAdState(AdState::None);
            return;
        }
        // Recorded before the state is looked at: during Loading neither branch runs, and the
        // loaded callback picks the wish up later.
        showBannerAd = true;
        if (BannerAdState() == AdState::Loaded) {
            bannerView->Show();
            SetBannerAdState(AdState::Shown);
            NotifyBannerAdShown();
        } else if (BannerAdState() == AdState::None) {
            CreateBannerAd();
        }
    });
}

void AdMobNetworkHandler::DoHideBannerAd() {
    Guarded("AdsAdmobCreateBanner", [&] {
        // Cleared even when nothing is on screen, so that a load still under way doesn't show its
        // banner when it finishes.
        showBannerAd = false;
        if (BannerAdState() == AdState::Shown && bannerView) {
            bannerView->Hide();
            // The view keeps its ad, so going back to Loaded lets the next show work without a new
            // request.
            SetBannerAdState(AdState::Loaded);
            NotifyBannerAdHidden();
        }
    });
}

float AdMobNetworkHandler::DoGetBannerHeightInPixels(float canvasScale) {
    try {
        if (bannerHeight != 0.f) return bannerHeight;
        if (bannerView) {
            bannerHeight = bannerView->HeightInPixels();
        } else {
            // With no banner yet, a temporary one is created just to be measured and is destroyed
            // again; bannerView and the banner state stay untouched.
            auto probe = Sdk()->CreateBanner(Config().BannerPlacementId(), SdkSize(Config().BannerSize()),
                                             Platform::AdPosition::Bottom);
            bannerHeight = probe->HeightInPixels();
            probe->Destroy();
        }
        // Converts pixels to canvas units and drops the fraction: 101 pixels at scale 2 give 50. A
        // scale of zero or less leaves the height in pixels.
        if (canvasScale > 0.f) bannerHeight = std::trunc(bannerHeight * (1.f / canvasScale));
        return bannerHeight;
    } catch (const std::exception& e) {
        AdReports::Exception("AdsAdmobBannerHeight", e.what());
        return 0.f;
    }
}

AdBannerPosition AdMobNetworkHandler::DoGetBannerPosition() {
    return Config().BannerPosition();
}

void AdMobNetworkHandler::DoLoadInterstitialAd() {
    Guarded("AdsAdmobCreateInterstitial", [&] {
        // The ad and its listener are set up once; later loads only send a new request on the same
        // object.
        if (!interstitialAd) {
            interstitialAd = Sdk()->CreateInterstitial(Config().InterstitialPlacementId());
            Platform::AdListener listener;
            listener.loaded = OnMain([](AdMobNetworkHandler& h) {
                h.SubmitResponseId("interstitial", h.interstitialAd, "AdsInterstitialResponseID");
                h.NotifyInterstitialAdLoaded();
            });
            listener.failedToLoad = OnMainWith<const std::string&>(
                [](AdMobNetworkHandler& h, const std::string& m) { h.NotifyInterstitialAdFailedToLoad(m); });
            listener.opening = OnMain([](AdMobNetworkHandler& h) { h.NotifyInterstitialAdShown(); });
            listener.closed = OnMain([](AdMobNetworkHandler& h) {
                h.NotifyInterstitialAdClosed();
                // Closing asks for the next ad, after the listeners have heard that this one is
                // over.
                h.PreLoadInterstitialAd();
            });
            listener.leavingApplication =
                OnMain([](AdMobNetworkHandler& h) { h.NotifyInterstitialAdLeavingApplication(); });
            interstitialAd->SetListener(std::move(listener));
        }
        NotifyInterstitialAdLoading();
        interstitialAd->Load(CreateAdRequestBuilder());
    });
}

// Gives a show that never started the same ending as a closed ad: the closed notification, then
// the next preload. It is posted like an SDK callback, so it doesn't run in the middle of the show
// call's own steps on the SDK path; the trailing () calls the function OnMain returns.
void AdMobNetworkHandler::PostClosedAfterFailedShow(bool rewarded) {
    OnMain([rewarded](AdMobNetworkHandler& h) {
        if (rewarded) {
            h.NotifyRewardAdClosed();
            h.PreLoadRewardAd();
        } else {
            h.NotifyInterstitialAdClosed();
            h.PreLoadInterstitialAd();
        }
    })();
}

void AdMobNetworkHandler::DoShowInterstitialAd() {
    try {
        // Sent even when there is no ad to show; the failure path then follows it with a closed
        // notification, so whoever waits for the end isn't left hanging.
        NotifyInterstitialAdShowing();
        if (!interstitialAd || !interstitialAd->Show()) PostClosedAfterFailedShow(false);
    } catch (const std::exception& e) {
        AdReports::Exception("AdsAdmobShowInterstitial", e.what());
        PostClosedAfterFailedShow(false);
    }
}

void AdMobNetworkHandler::DoLoadRewardAd() {
    Guarded("AdsAdmobCreateRewarded", [&] {
        // A replaced ad keeps its listener: its late callbacks still reach this handler.
        rewardedAd = Sdk()->CreateRewarded(Config().RewardPlacementId());
        Platform::AdListener listener;
        listener.loaded = OnMain([](AdMobNetworkHandler& h) {
            h.SubmitResponseId("rewarded", h.rewardedAd, "AdsRewardedResponseID");
            h.NotifyRewardAdLoaded();
        });
        listener.failedToLoad = OnMainWith<const std::string&>(
            [](AdMobNetworkHandler& h, const std::string& m) { h.NotifyRewardAdFailedToLoad(m); });
        listener.failedToShow =
            OnMainWith<const std::string&>([](AdMobNetworkHandler& h, const std::string&) {
                // An ad that failed to show ends like a closed one, and the error message is not
                // passed on.
                h.NotifyRewardAdClosed();
                h.PreLoadRewardAd();
            });
        // The SDK reports type and amount as two arguments, while OnMainWith carries one value, so
        // they travel as a pair and are taken apart again in the posted action.
        listener.earnedReward =
            [post = OnMainWith<std::pair<std::string, double>>(
                 [](AdMobNetworkHandler& h, const std::pair<std::string, double>& reward) {
                     h.NotifyRewardAdGranted(reward.first, reward.second);
                 })](const std::string& type, double amount) {
                post({type, amount});
            };
        listener.opening = OnMain([](AdMobNetworkHandler& h) { h.NotifyRewardAdShown(); });
        listener.closed = OnMain([](AdMobNetworkHandler& h) {
            h.NotifyRewardAdClosed();
            h.PreLoadRewardAd();
        });
        listener.paid = OnMain([](AdMobNetworkHandler& h) { h.NotifyRewardAdLeavingApplication(); });
        rewardedAd->SetListener(std::move(listener));
        // Loading is announced before the request goes out, so it comes ahead of that request's
        // loaded or failed notification.
        NotifyRewardAdLoading();
        rewardedAd->Load(CreateAdRequestBuilder());
    });
}

void AdMobNetworkHandler::DoShowRewardAd() {
    try {
        NotifyRewardAdShowing();
        if (!rewardedAd || !rewardedAd->Show()) PostClosedAfterFailedShow(true);
    } catch (const std::exception& e) {
        AdReports::Exception("AdsAdmobShowRewarded", e.what());
        PostClosedAfterFailedShow(true);
    }
}

void AdMobNetworkHandler::DoAdsRemoved() {
    // Banner and interstitial are destroyed through the SDK before their pointers are dropped.
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd.reset();
    if (rewardAdsEnabled && rewardedAd) {
        // Since the ad calls back through its listener, the listener is replaced with an empty one
        // before the handler lets go of the ad. Callbacks already posted still run.
        rewardedAd->SetListener({});
        rewardedAd.reset();
    }
}

} // namespace Morvane::Zandrel
