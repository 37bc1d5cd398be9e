/*
 * Activates the app with the social network at once if it is already initialised; otherwise starts
 * it and leaves activation to OnInitComplete, which the network calls later. OnGameShown ties game
 * time to the network's window. Failures in the constructor and in OnInitComplete are reported to
 * analytics.
 */
#include "services/social/Social.h"

#include "game/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "services/analytics/AnalyticsManager.h"

#include <exception>

namespace Morvane::Zandrel {

namespace {

Platform::SocialAppEvents& Network() {
    Platform::Check(AnalyticsManager::Exists(), "no analytics manager for the social network");
    return Platform::Deref(AnalyticsManager::Instance()->Services().social.get(), "social network");
}

} // namespace

Social::Social() {
    try {
        auto& network = Network();
        if (network.IsInitialized()) {
            network.ActivateApp();
            return;
        }
        network.Initialize(&Social::OnInitComplete, &Social::OnGameShown);
    } catch (const std::exception& e) {
        // Network() fails when the analytics manager is missing, so that very failure lands here
        // with nobody to report to.
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "Social", e.what());
    }
}

// A network may call back long after the constructor's guard, so the callback keeps one of its own.
void Social::OnInitComplete() {
    try {
        auto& network = Network();
        // The callback receives no result, so the state is asked again before ActivateApp.
        if (!network.IsInitialized()) {
            GameManager::debugEvents("Initializing the social network SDK failed");
            return;
        }
        network.ActivateApp();
        network.LogAppEvent("fb_mobile_activate_app", std::nullopt, {});
    } catch (const std::exception& e) {
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "Social", e.what());
    }
}

void Social::OnGameShown(bool isGameShown) {
    Platform::Clock::Instance().SetTimeScale(isGameShown ? 1.f : 0.f);
}

} // namespace Morvane::Zandrel
