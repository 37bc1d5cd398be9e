/*
 * Splits an ad network into public requests, which check the guards, and protected hooks, which a
 * network overrides to do the work. The network answers through the Notify methods, which keep the
 * state of the full-screen formats and raise the public events. A derived class must set
 * isInitialized itself once it is ready, because the base never does and refuses load and show
 * requests until then. There is no locking, so calls from another thread would race on the states
 * and flags.
 */
#pragma once

#include "services/ads/AdEvents.h"
#include "services/ads/MobileAdsTypes.h"

#include <memory>
#include <string>
#include <string_view>

namespace Morvane::Zandrel {

// Base of the per-network ad adapters: the state of each format, the format switches, the guards that
// decide whether a request may reach the network, and the events through which it reports back.
// Everything runs on the main thread; a network that reports on other threads posts to the main-thread
// queue first.
class AdNetworkHandler : public std::enable_shared_from_this<AdNetworkHandler> {
public:
    // A full-screen ad runs None, Loading, Loaded, Showing, Shown and back to None; a failed load
    // also returns to None, which is the one state a new load may start from.
    enum class AdState : int { None = 0, Loading = 1, Loaded = 2, Showing = 3, Shown = 4, Wait = 5 };
    using AdEvent = AdMulticast<>;
    using RewardAdGrantedEvent = AdMulticast<const std::string&, double>;

    virtual ~AdNetworkHandler() = default;

    void Initialize();
    void OnApplicationPaused(bool isPaused);
    bool LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    bool LoadInterstitialAd();
    bool ShowInterstitialAd();
    bool LoadRewardAd();
    bool ShowRewardAd();
    void AdsRemoved();
    void SetConsentStatus(AdConsentType consentStatus);
    // `canvasScale` is the scale factor of the canvas the banner is laid out for (0: none given).
    float GetBannerHeightInPixels(float canvasScale);
    // Unlike the height, the position is answered before initialisation too.
    AdBannerPosition GetBannerPosition() { return DoGetBannerPosition(); }

    AdState BannerAdState() const { return bannerAdState_; }
    AdState InterstitialAdState() const { return interstitialAdState_; }
    AdState RewardAdState() const { return rewardAdState_; }
    virtual std::string_view LogTag() const = 0;

    bool isInitialized = false;
    // The format switches start off; the owner turns on those this network is to serve, before
    // calling Initialize, so that preloading finds them set.
    bool bannerAdsEnabled = false;
    bool interstitialAdsEnabled = false;
    bool rewardAdsEnabled = false;
    // These affect only the PreLoad methods; an explicit load ignores them.
    bool preLoadBannerAds = true;
    bool preLoadInterstitialAds = true;
    bool preLoadRewardAds = true;
    bool adsRemoved = false;
    AdConsentType consentStatus = AdConsentType::Unknown;

    AdEvent OnBannerAdLoading, OnBannerAdLoaded, OnBannerAdFailedToLoad, OnBannerAdLeavingApplication,
        OnBannerAdShown, OnBannerAdHidden;
    AdEvent OnInterstitialAdLoading, OnInterstitialAdLoaded, OnInterstitialAdFailedToLoad,
        OnInterstitialAdShowing, OnInterstitialAdShown, OnInterstitialAdClosed,
        OnInterstitialAdLeavingApplication;
    AdEvent OnRewardAdLoading, OnRewardAdLoaded, OnRewardAdFailedToLoad, OnRewardAdShowing, OnRewardAdShown,
        OnRewardAdClosed;
    RewardAdGrantedEvent OnRewardAdGranted;
    AdEvent OnRewardAdLeavingApplication;

protected:
    virtual void DoOnApplicationPause(bool isPaused) = 0;
    virtual void DoInitialize() = 0;
    virtual void DoLoadBannerAd() = 0;
    virtual void DoShowBannerAd() = 0;
    virtual void DoHideBannerAd() = 0;
    virtual void DoLoadInterstitialAd() = 0;
    virtual void DoShowInterstitialAd() = 0;
    virtual void DoLoadRewardAd() = 0;
    virtual void DoShowRewardAd() = 0;
    virtual void DoAdsRemoved() = 0;
    virtual void ConsentStatusUpdated() = 0;
    virtual float DoGetBannerHeightInPixels(float canvasScale) = 0;
    virtual AdBannerPosition DoGetBannerPosition() = 0;

    // Shared by the banner requests; it leaves out the banner state, so repeated loads all reach
    // the network.
    bool BannerGuard() const { return !adsRemoved && isInitialized && bannerAdsEnabled; }
    void PreLoadBannerAd();
    void PreLoadInterstitialAd();
    void PreLoadRewardAd();
    // The banner notifications leave this state alone, so a derived class has to keep it up to
    // date here.
    void SetBannerAdState(AdState state) { bannerAdState_ = state; }

    void NotifyBannerAdLoading();
    void NotifyBannerAdLoaded();
    void NotifyBannerAdFailedToLoad(const std::string& error);
    void NotifyBannerLeavingApplication();
    void NotifyBannerAdShown();
    void NotifyBannerAdHidden();
    void NotifyInterstitialAdLoading();
    void NotifyInterstitialAdLoaded();
    void NotifyInterstitialAdFailedToLoad(const std::string& error);
    void NotifyInterstitialAdShowing();
    void NotifyInterstitialAdShown();
    // Closed, granted and full-screen leaving notifications are still delivered after ads are
    // removed, unlike the others.
    void NotifyInterstitialAdClosed();
    void NotifyInterstitialAdLeavingApplication();
    void NotifyRewardAdLoading();
    void NotifyRewardAdLoaded();
    void NotifyRewardAdFailedToLoad(const std::string& error);
    void NotifyRewardAdShowing();
    void NotifyRewardAdShown();
    void NotifyRewardAdClosed();
    void NotifyRewardAdGranted(const std::string& rewardId, double rewardAmount);
    void NotifyRewardAdLeavingApplication();

private:
    // A muted notification does nothing once ads are removed.
    void Muted(AdState* state, AdState to, const AdEvent& event);

    AdState bannerAdState_ = AdState::None;
    AdState interstitialAdState_ = AdState::None;
    AdState rewardAdState_ = AdState::None;
};

} // namespace Morvane::Zandrel
