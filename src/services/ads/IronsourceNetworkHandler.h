#pragma once

#include "services/ads/AdNetworkHandler.h"

namespace Morvane::Zandrel {

// The handler of network id "Ironsource": it never becomes initialised, so a format assigned to it
// shows no ads.
class IronsourceNetworkHandler : public AdNetworkHandler {
public:
    std::string_view LogTag() const override { return "Ironsource"; }

    bool showBannerAd = false;
    float bannerHeight = 0.f;

protected:
    void DoOnApplicationPause(bool) override {}
    void DoInitialize() override {}
    void DoLoadBannerAd() override {}
    void DoShowBannerAd() override {}
    void DoHideBannerAd() override {}
    void DoLoadInterstitialAd() override {}
    void DoShowInterstitialAd() override {}
    void DoLoadRewardAd() override {}
    void DoShowRewardAd() override {}
    void DoAdsRemoved() override {}
    void ConsentStatusUpdated() override {}
    float DoGetBannerHeightInPixels(float) override { return 0.f; }
    AdBannerPosition DoGetBannerPosition() override;
};

} // namespace Morvane::Zandrel
