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

#include <exception>

namespace Morvane::Zandrel {

using Platform::PanelAnimation;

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

// Without the ads manager there is no banner: nothing is due, nothing measures.
int UIScreen::MeasureBannerHeight() const {
    return 0;
}
bool UIScreen::AreBannerAdsEnabled() const {
    return false;
}
bool UIScreen::BannerAdReady() const {
    return false;
}
bool UIScreen::BannerAtTop() const {
    return false;
}
void UIScreen::LoadBannerAd() {}
void UIScreen::ShowBannerAd() {}
void UIScreen::HideBannerAd() {}

} // namespace Morvane::Zandrel
