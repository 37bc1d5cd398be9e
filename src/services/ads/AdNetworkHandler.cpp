/*
 * Lets a request through to the network's hook when the flags, and for full-screen ads the state,
 * allow it, and turns the network's answers into state changes and events. A full-screen ad moves
 * through loading, loaded, showing and shown and then back to None, and each of these steps is
 * made by a notification, not by the call that asked for it. A derived class therefore has to
 * raise its Loading notification itself, or a second load request would still find None and pass.
 */
#include "services/ads/AdNetworkHandler.h"

namespace Morvane::Zandrel {

namespace {
using AdState = AdNetworkHandler::AdState;
// Both states count, so the two full-screen formats keep each other off the screen from the start
// of showing until the close.
bool OnScreen(AdState s) {
    return s == AdState::Showing || s == AdState::Shown;
}
} // namespace

void AdNetworkHandler::Initialize() {
    // isInitialized is not set here. Until the network sets it, load and show requests are
    // refused, and another Initialize call reaches DoInitialize again.
    if (adsRemoved || isInitialized) return;
    DoInitialize();
}

void AdNetworkHandler::OnApplicationPaused(bool isPaused) {
    if (isInitialized) DoOnApplicationPause(isPaused);
}

bool AdNetworkHandler::LoadBannerAd() {
    if (!BannerGuard()) return false;
    DoLoadBannerAd();
    return true;
}

void AdNetworkHandler::ShowBannerAd() {
    if (BannerGuard()) DoShowBannerAd();
}

void AdNetworkHandler::HideBannerAd() {
    if (BannerGuard()) DoHideBannerAd();
}

bool AdNetworkHandler::LoadInterstitialAd() {
    if (adsRemoved || !isInitialized || !interstitialAdsEnabled || interstitialAdState_ != AdState::None)
        return false;
    DoLoadInterstitialAd();
    return true;
}

// True means the ad was handed to the network, not that it appeared. From None the call starts a
// load and still returns false, so the caller has to ask again later; during Loading it only
// returns false.
bool AdNetworkHandler::ShowInterstitialAd() {
    if (adsRemoved || !isInitialized || !interstitialAdsEnabled) return false;
    if (OnScreen(rewardAdState_)) return false;
    if (interstitialAdState_ == AdState::Loaded) {
        DoShowInterstitialAd();
        return true;
    }
    if (interstitialAdState_ == AdState::None) DoLoadInterstitialAd();
    return false;
}

bool AdNetworkHandler::LoadRewardAd() {
    if (adsRemoved || !isInitialized || !rewardAdsEnabled || rewardAdState_ != AdState::None) return false;
    DoLoadRewardAd();
    return true;
}

bool AdNetworkHandler::ShowRewardAd() {
    if (adsRemoved || !isInitialized || !rewardAdsEnabled) return false;
    if (OnScreen(interstitialAdState_)) return false;
    if (rewardAdState_ == AdState::Loaded) {
        DoShowRewardAd();
        return true;
    }
    if (rewardAdState_ == AdState::None) DoLoadRewardAd();
    return false;
}

void AdNetworkHandler::AdsRemoved() {
    if (!isInitialized) return;
    // The flag goes up before the hook runs, so muted notifications raised during the teardown are
    // already dropped.
    adsRemoved = true;
    DoAdsRemoved();
}

void AdNetworkHandler::SetConsentStatus(AdConsentType value) {
    if (value == consentStatus) return;
    // Before initialisation the value is only stored, where DoInitialize can read it.
    consentStatus = value;
    if (isInitialized) ConsentStatusUpdated();
}

float AdNetworkHandler::GetBannerHeightInPixels(float canvasScale) {
    return isInitialized ? DoGetBannerHeightInPixels(canvasScale) : 0.f;
}

void AdNetworkHandler::PreLoadBannerAd() {
    if (preLoadBannerAds && BannerGuard()) DoLoadBannerAd();
}
void AdNetworkHandler::PreLoadInterstitialAd() {
    if (preLoadInterstitialAds) LoadInterstitialAd();
}
void AdNetworkHandler::PreLoadRewardAd() {
    if (preLoadRewardAds) LoadRewardAd();
}

// The state is written before the event is raised, so a listener that reads it or starts a new
// load sees the new value. Banner notifications pass a null state and change none.
void AdNetworkHandler::Muted(AdState* state, AdState to, const AdEvent& event) {
    if (adsRemoved) return;
    if (state) *state = to;
    event();
}

void AdNetworkHandler::NotifyBannerAdLoading() {
    Muted(nullptr, {}, OnBannerAdLoading);
}
void AdNetworkHandler::NotifyBannerAdLoaded() {
    Muted(nullptr, {}, OnBannerAdLoaded);
}
void AdNetworkHandler::NotifyBannerAdFailedToLoad(const std::string&) {
    Muted(nullptr, {}, OnBannerAdFailedToLoad);
}
void AdNetworkHandler::NotifyBannerLeavingApplication() {
    Muted(nullptr, {}, OnBannerAdLeavingApplication);
}
void AdNetworkHandler::NotifyBannerAdShown() {
    Muted(nullptr, {}, OnBannerAdShown);
}
void AdNetworkHandler::NotifyBannerAdHidden() {
    Muted(nullptr, {}, OnBannerAdHidden);
}

void AdNetworkHandler::NotifyInterstitialAdLoading() {
    Muted(&interstitialAdState_, AdState::Loading, OnInterstitialAdLoading);
}
void AdNetworkHandler::NotifyInterstitialAdLoaded() {
    Muted(&interstitialAdState_, AdState::Loaded, OnInterstitialAdLoaded);
}
void AdNetworkHandler::NotifyInterstitialAdFailedToLoad(const std::string&) {
    Muted(&interstitialAdState_, AdState::None, OnInterstitialAdFailedToLoad);
}
void AdNetworkHandler::NotifyInterstitialAdShowing() {
    Muted(&interstitialAdState_, AdState::Showing, OnInterstitialAdShowing);
}
void AdNetworkHandler::NotifyInterstitialAdShown() {
    Muted(&interstitialAdState_, AdState::Shown, OnInterstitialAdShown);
}
// Not muted: an ad still on screen when ads are removed has to get back to None and tell those
// waiting for its close.
void AdNetworkHandler::NotifyInterstitialAdClosed() {
    interstitialAdState_ = AdState::None;
    OnInterstitialAdClosed();
}
void AdNetworkHandler::NotifyInterstitialAdLeavingApplication() {
    OnInterstitialAdLeavingApplication();
}

void AdNetworkHandler::NotifyRewardAdLoading() {
    Muted(&rewardAdState_, AdState::Loading, OnRewardAdLoading);
}
void AdNetworkHandler::NotifyRewardAdLoaded() {
    Muted(&rewardAdState_, AdState::Loaded, OnRewardAdLoaded);
}
void AdNetworkHandler::NotifyRewardAdFailedToLoad(const std::string&) {
    Muted(&rewardAdState_, AdState::None, OnRewardAdFailedToLoad);
}
void AdNetworkHandler::NotifyRewardAdShowing() {
    Muted(&rewardAdState_, AdState::Showing, OnRewardAdShowing);
}
void AdNetworkHandler::NotifyRewardAdShown() {
    Muted(&rewardAdState_, AdState::Shown, OnRewardAdShown);
}
void AdNetworkHandler::NotifyRewardAdClosed() {
    // A close that arrives once the next ad is loading must not wipe that progress: with the state
    // at Loaded, it stays Loaded and only the event is raised.
    if (OnScreen(rewardAdState_)) rewardAdState_ = AdState::None;
    OnRewardAdClosed();
}
// Sent even after ads are removed, so a reward earned in an ad that was already running still
// reaches the listeners.
void AdNetworkHandler::NotifyRewardAdGranted(const std::string& rewardId, double rewardAmount) {
    OnRewardAdGranted(rewardId, rewardAmount);
}
void AdNetworkHandler::NotifyRewardAdLeavingApplication() {
    OnRewardAdLeavingApplication();
}

} // namespace Morvane::Zandrel
