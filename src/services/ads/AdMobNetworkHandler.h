#pragma once

#include "services/ads/AdNetworkHandler.h"

#include <functional>
#include <memory>

namespace Morvane::Platform {
class Ad;
class AdSdk;
struct AdListener;
struct AdRequest;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The handler of network id "AdMob" and the one that shows ads: it drives the ad SDK and turns its
// callbacks, which arrive on the SDK's thread, into the base's notifications on the main thread.
class AdMobNetworkHandler : public AdNetworkHandler {
public:
    // The SDK in use: the local ad source unless a test set another.
    static std::shared_ptr<Platform::AdSdk> Sdk();
    static void SetSdkForTesting(std::shared_ptr<Platform::AdSdk> sdk);

    std::string_view LogTag() const override { return "AdMob"; }

    std::shared_ptr<Platform::Ad> bannerView;
    std::shared_ptr<Platform::Ad> interstitialAd;
    std::shared_ptr<Platform::Ad> rewardedAd;
    bool showBannerAd = false;
    float bannerHeight = 0.f;

protected:
    void DoOnApplicationPause(bool) override {}
    void DoInitialize() override;
    void DoLoadBannerAd() override;
    void DoShowBannerAd() override;
    void DoHideBannerAd() override;
    void DoLoadInterstitialAd() override;
    void DoShowInterstitialAd() override;
    void DoLoadRewardAd() override;
    void DoShowRewardAd() override;
    void DoAdsRemoved() override;
    void ConsentStatusUpdated() override {}
    float DoGetBannerHeightInPixels(float canvasScale) override;
    AdBannerPosition DoGetBannerPosition() override;

private:
    Platform::AdRequest CreateAdRequestBuilder() const;
    void CreateBannerAd();
    // The banner handler's position as the ads manager reports it (this one's without a manager).
    AdBannerPosition DoGetBannerPositionOfManager();
    // A callback for the SDK's thread that runs `action` on this handler in the next drain.
    std::function<void()> OnMain(std::function<void(AdMobNetworkHandler&)> action);
    template <class Arg>
    std::function<void(Arg)> OnMainWith(std::function<void(AdMobNetworkHandler&, Arg)> action);
    // A full-screen ad that could not be put on screen counts as closed, so nothing waits for it.
    void PostClosedAfterFailedShow(bool rewarded);
    void SubmitResponseId(const char* placement, const std::shared_ptr<Platform::Ad>& ad,
                          const char* errorKey);
};

} // namespace Morvane::Zandrel
