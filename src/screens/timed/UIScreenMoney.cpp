/*
 * Reports the page's start, showing and hiding through ScreenDesign. On showing it also calls the
 * timed controller's background switch, hides the banner ad and submits the screen to analytics.
 */
#include "screens/timed/UIScreenMoney.h"

#include "screens/ScreenReports.h"
#include "screens/timed/UIScreenControllerMoney.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Morvane::Zandrel {

void UIScreenMoney::Initialize() {
    ScreenDesign("Initial", "Loading", {"UIScren" + id, "End"});
}

void UIScreenMoney::OnBeforeShowing(const ScreenData& /*data*/) {
    ScreenDesign("Screen", "Showing", {std::string(ClassName()), CurrentLevelIdText()});
    // The controller, the ads manager and the analytics manager are each checked for first, so the
    // page still shows when one of them is absent.
    if (UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance())
        controller->changeOverallBackgroundColor(false);
    if (MobileAdsManager::Exists() && MobileAdsManager::Instance()->AreBannerAdsEnabled())
        MobileAdsManager::Instance()->HideBannerAd();
    if (AnalyticsManager::Exists()) AnalyticsManager::Instance()->submitAnalyticsScreen(id);
}

void UIScreenMoney::OnAfterShowing(const ScreenData& /*data*/) {}

void UIScreenMoney::OnBeforeHidding() {
    ScreenDesign("Screen", "Hidding", {std::string(ClassName()), CurrentLevelIdText()});
}

} // namespace Morvane::Zandrel
