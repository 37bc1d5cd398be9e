#pragma once

#include "platform/scene/Component.h"
#include "services/ads/AdEvents.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class PanelAnimation;
}

namespace Morvane::Zandrel {

// The data handed to a screen's show: what the caller passes to UIScreenController::Show. Empty when
// nothing was passed (a null array).
using ScreenData = std::vector<std::any>;

// A full-screen page of the main scene. Its object also carries the PanelAnimation that plays its show
// and hide; the screen controller calls the hooks at fixed points of those animations. The base does what
// every screen shares when it shows: the overall background, the screen analytics, the coin-balance
// holder, the screen-change sound and the banner rule.
class UIScreen : public Platform::Component {
public:
    // Set in the scene.
    std::string id;
    bool showBannerAd = false;

    // Hooks, called by the controller. Overrides of the first four call the base as part of their work.
    virtual void Initialize();
    virtual void OnBeforeShowing(const ScreenData& data);
    virtual void OnAfterShowing(const ScreenData& data);
    virtual void OnBeforeHidding();
    // The screen's back operation (back buttons and the back key); the base does nothing.
    virtual void OnBackClicked() {}

    // The class name the screen analytics report ("UIScreenGame").
    virtual std::string_view ClassName() const { return "UIScreen"; }

    // The show and hide animation element on the screen's own object (none when missing).
    Platform::PanelAnimation* Element() const;

    bool ScreenResized() const { return screenResized_; }
    int BannerHeight() const { return bannerHeight_; }

protected:
    // The level id text of the progression's current level ("" without a progression).
    static std::string CurrentLevelIdText();

private:
    void ApplyBannerRule();
    void SetupScreenToShowBannerAds();
    void SetupScreenToHideBannerAds();
    void ResizeBy(float heightChange);
    bool BoardsPastAdThreshold() const;
    // The ads manager's answers; without a manager there is no banner.
    int MeasureBannerHeight() const;
    bool AreBannerAdsEnabled() const;
    bool BannerAdReady() const;
    bool BannerAtTop() const;
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();

    bool screenResized_ = false;
    int bannerHeight_ = 0;
    AdConnection adsRemoved_;
};

} // namespace Morvane::Zandrel
