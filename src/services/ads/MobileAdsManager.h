#pragma once

#include "platform/scene/Component.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdNetworkHandler.h"
#include "services/ads/MobileAdsSettings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// The game's only entry to advertising: per format it decides whether ads are on, creates one handler per
// network the ads settings name, forwards requests, retries failed loads, counts impressions and clicks
// and relays the handlers' reports as its own events. Lives for the whole run.
class MobileAdsManager : public Platform::Component {
public:
    using AdEvent = AdMulticast<>;
    using RewardAdGrantedEvent = AdMulticast<const std::string&, double>;
    using ConsentType = AdConsentType;
    using AdState = AdNetworkHandler::AdState;
    using Callback = std::function<void()>;
    using GrantCallback = std::function<void(const std::string& rewardId, double rewardAmount)>;
    // Makes the handler for a network id; tests hand in their own. Empty: the built-in handlers.
    using HandlerFactory = std::function<std::shared_ptr<AdNetworkHandler>(const std::string& networkId)>;

    // The recorded manager; finds one in the scenes or creates object "MobileAdsManager" when none exists.
    static MobileAdsManager* Instance();
    static bool Exists();
    static void SetHandlerFactoryForTesting(HandlerFactory factory);

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    // The game manager has loaded its records and texts: the ads are set up from them now.
    void OnGameLoaded();

    bool IsInitialized() const { return isInstanceInitialized && isAdsInitialized; }
    bool AdsRemoved() const { return adsRemoved_; }
    ConsentType ConsentStatus() const { return consentStatus_; }
    bool AdBeingShown() const { return adBeingShown_; }
    void SetAdBeingShown(bool shown) { adBeingShown_ = shown; }

    AdNetworkHandler* BannerAdHandler() const;
    AdNetworkHandler* InterstitialAdHandler() const;
    AdNetworkHandler* RewardAdHandler() const;
    AdState BannerAdState() const;
    AdState InterstitialAdState() const;
    AdState RewardAdState() const;
    // An ad loaded before the ads were removed or its format was switched off stays loaded in its handler
    // but can never be shown, so it is not ready: the buttons that offer it hide.
    bool BannerAdReady() const;
    bool InterstitialAdReady() const;
    bool RewardAdReady() const;

    bool AreAdsEnabled() const;
    bool AreBannerAdsEnabled() const;
    bool AreInterstitialAdsEnabled() const;
    bool AreRewardAdsEnabled() const;

    // "banner", "interstitial", "rewarded" or "all": turns on formats that became enabled.
    void UpdateAdNetworkHandlers(const std::string& format);

    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    // `canvasScale`: the scale factor of the canvas that lays the screen out (0 for none).
    float GetBannerHeightInPixels(float canvasScale = 0.f) const;
    MobileAdsSettings::BannerPosition GetBannerPosition() const;
    void LoadInterstitialAd();
    void LoadRewardAd();
    // True: the ad starts showing and onFinished runs after it closed. False: nothing shows now.
    bool ShowInterstitialAd(Callback onFinished);
    void ShowInterstitialAd() { ShowInterstitialAd(Callback{}); }
    bool ShowRewardAd(Callback onClosedCallback, GrantCallback onRewardGrantedCallback);
    void ShowRewardAd() { ShowRewardAd(Callback{}, GrantCallback{}); }
    void RewardAdCleanRewardAdGrantedCallbacks();
    void SetConsentStatus(int consentStatus);
    void SetConsentStatus(ConsentType consentStatus);
    void RemoveAds();

    // Set in the scene.
    bool retryLoadIfFailed = true;
    float retryWaitTime = 3.f;

    bool isInstanceInitialized = false;
    bool isAdsInitialized = false;

    AdEvent OnInitialized;
    AdEvent OnBannerAdLoaded;
    AdEvent OnBannerAdFailedToLoad;
    AdEvent OnInterstitialAdFailedToLoad;
    AdEvent OnInterstitialAdClosed;
    AdEvent OnRewardAdLoaded;
    AdEvent OnRewardAdFailedToLoad;
    AdEvent OnRewardAdShowing;
    AdEvent OnRewardAdShown;
    AdEvent OnRewardAdClosed;
    RewardAdGrantedEvent OnRewardAdGranted;
    AdEvent OnAdsRemoved;

private:
    enum class Format { Banner, Interstitial, Rewarded };

    void SetUpInstance();
    void SetUpAds();
    void TakeRemovalFromPlayer();
    static bool GameStillLoading();
    bool ShowGuard(Format format) const;
    void CreateHandlers();
    AdNetworkHandler* CreateHandler(const std::string& networkId);
    bool FormatRule(Format format) const;
    std::string NetworkIdOf(Format format) const;
    AdNetworkHandler* HandlerOf(Format format) const;
    void EnableFormat(Format format);
    void InitializePending(bool onlyNotInitialized);
    void Subscribe(AdNetworkHandler& handler, Format format);
    bool RequestGuard(Format format) const;
    void ScheduleRetry(Format format);
    void StopRetry(Format format);
    void Defer(const AdEvent& event);
    void DeferCall(Callback call);

    void OnHandlerBannerShown();
    void OnHandlerBannerClicked();
    void OnHandlerInterstitialShown();
    void OnHandlerInterstitialClicked();
    void OnHandlerRewardGranted(const std::string& rewardId, double rewardAmount);
    void OnHandlerRewardClicked();

    bool adsRemoved_ = false;
    bool started_ = false;
    ConsentType consentStatus_ = ConsentType::Unknown;
    bool adBeingShown_ = false;
    std::optional<std::map<std::string, std::shared_ptr<AdNetworkHandler>>> networkHandlers;
    std::vector<AdConnection> connections_;
    Callback onInterstitialAdClosedCallback;
    Callback onRewardAdClosedCallback;
    GrantCallback onRewardGrantedCallback;
    std::map<Format, Platform::RoutineId> retryRoutines_;
};

} // namespace Morvane::Zandrel
