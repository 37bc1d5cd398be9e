#include "screens/UIScreen.h"

#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIText.h"
#include "screens/ScreenReports.h"
#include "screens/UIScreenController.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <exception>

namespace Morvane::Zandrel {

using Platform::PanelAnimation;

// The ads manager exists for the whole run once anything asked for it; a screen never creates it.
namespace {
MobileAdsManager* Ads() {
    return MobileAdsManager::Exists() ? MobileAdsManager::Instance() : nullptr;
}
} // namespace

Platform::PanelAnimation* UIScreen::Element() const {
    return GetObject().GetComponent<PanelAnimation>();
}

std::string UIScreen::CurrentLevelIdText() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!gm || !gm->Initialized()) return "";
    return Utilities::LevelIDToString(gm->GameProgression().CurrentLevelID());
}

void UIScreen::Initialize() {
    try {
        screenResized_ = false;
        bannerHeight_ = MeasureBannerHeight();
        // After the no-ads purchase the banner is gone at once, so the screen it shrank takes its room back
        // without waiting for its next show.
        if (MobileAdsManager* ads = Ads())
            adsRemoved_ = ads->OnAdsRemoved.Connect([this] {
                if (screenResized_) SetupScreenToHideBannerAds();
            });
        ScreenDesign("Initial", "Loading", {"UIScren" + id, "End"});
    } catch (const std::exception& e) {
        Platform::Log::Error("Exception on UISCreen Init: {}", e.what());
        ScreenException("UIScren" + id, e.what());
    }
}

void UIScreen::OnBeforeShowing(const ScreenData& /*data*/) {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    UIScreenController* controller = UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
    const bool hourlyCapable =
        id == UIScreenController::GameScreenId || id == UIScreenController::HourlyCompleteScreenId;
    if (controller)
        controller->ChangeOverallBackgroundColor(hourlyCapable && gm && gm->IsCurrentLevelHourly());
    ScreenDesign("Screen", "Showing", {std::string(ClassName()), CurrentLevelIdText()});
    if (controller && controller->HardCurrencyBalanceText()) {
        if (Platform::Object* holder = controller->HardCurrencyBalanceText()->GetObject().Parent())
            holder->SetActive(false);
    }
    if (SoundManager::Exists()) SoundManager::Instance()->OnScreenChanged();
    ApplyBannerRule();
    if (AnalyticsManager::Exists()) AnalyticsManager::Instance()->submitAnalyticsScreen(id);
}

void UIScreen::OnAfterShowing(const ScreenData& /*data*/) {
    UIScreenController* controller = UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
    if (controller && controller->HardCurrencyBalanceText()) {
        if (Platform::Object* holder = controller->HardCurrencyBalanceText()->GetObject().Parent())
            holder->SetActive(true);
    }
}

void UIScreen::OnBeforeHidding() {
    ScreenDesign("Screen", "Hidding", {std::string(ClassName()), CurrentLevelIdText()});
}

bool UIScreen::BoardsPastAdThreshold() const {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!gm || !gm->HasRecords()) return false;
    return gm->PlayerInfo().NumOfBoardsPlayed() > gm->GameSettings().minBoardsForAds;
}

void UIScreen::ApplyBannerRule() {
    const bool enabled = AreBannerAdsEnabled();
    const bool due = enabled && BoardsPastAdThreshold();
    if (due && showBannerAd) {
        if (!BannerAdReady()) {
            LoadBannerAd();
            // A banner that shows itself once loaded would cover this screen's foot: it waits for the next
            // show, which makes room for it.
            HideBannerAd();
        } else if (screenResized_) {
            ShowBannerAd();
        } else {
            SetupScreenToShowBannerAds();
            if (screenResized_) ShowBannerAd();
        }
    } else if (due) {
        if (screenResized_) SetupScreenToHideBannerAds();
        HideBannerAd();
    } else if (!enabled && screenResized_) {
        SetupScreenToHideBannerAds();
    } else if (enabled) {
        // Not due yet: a banner the ads settings put up at start must not cover a screen that made no room
        // for it.
        HideBannerAd();
    }
}

void UIScreen::SetupScreenToShowBannerAds() {
    if (!BoardsPastAdThreshold() || screenResized_) return;
    if (bannerHeight_ <= 4) bannerHeight_ = MeasureBannerHeight();
    screenResized_ = true;
    HideBannerAd();
    ResizeBy(-static_cast<float>(bannerHeight_));
}

void UIScreen::SetupScreenToHideBannerAds() {
    if (!BoardsPastAdThreshold()) return;
    screenResized_ = false;
    ResizeBy(static_cast<float>(bannerHeight_));
}

void UIScreen::ResizeBy(float heightChange) {
    Platform::Object& rect = GetObject();
    rect.pivot = BannerAtTop() ? glm::vec2{0.5f, 0.f} : glm::vec2{0.5f, 1.f};
    rect.sizeDelta.y += heightChange;
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// The local ad source measures its banner in canvas units already, so the canvas scale is 1.
int UIScreen::MeasureBannerHeight() const {
    MobileAdsManager* ads = Ads();
    return ads ? static_cast<int>(ads->GetBannerHeightInPixels(1.f)) : 0;
}
bool UIScreen::AreBannerAdsEnabled() const {
    MobileAdsManager* ads = Ads();
    return ads && !ads->AdsRemoved() && ads->AreBannerAdsEnabled();
}
// A banner already on screen (the ads settings may show it at start) counts as ready, so the screen shrinks
// under it instead of staying covered by it.
bool UIScreen::BannerAdReady() const {
    MobileAdsManager* ads = Ads();
    return ads && (ads->BannerAdReady() ||
                   (!ads->AdsRemoved() && ads->BannerAdState() == MobileAdsManager::AdState::Shown));
}
bool UIScreen::BannerAtTop() const {
    MobileAdsManager* ads = Ads();
    return ads && ads->GetBannerPosition() == MobileAdsSettings::BannerPosition::Top;
}
void UIScreen::LoadBannerAd() {
    if (MobileAdsManager* ads = Ads()) ads->LoadBannerAd();
}
void UIScreen::ShowBannerAd() {
    if (MobileAdsManager* ads = Ads()) ads->ShowBannerAd();
}
void UIScreen::HideBannerAd() {
    if (MobileAdsManager* ads = Ads()) ads->HideBannerAd();
}

} // namespace Morvane::Zandrel
