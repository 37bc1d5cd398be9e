#include "services/social/Social.h"

#include "game/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

#include <exception>

namespace Morvane::Zandrel {

namespace {

int activations = 0;

Platform::SocialAppEvents& Network() {
    Platform::Check(AnalyticsManager::Exists(), "no analytics manager for the social network");
    return Platform::Deref(AnalyticsManager::Instance()->Services().social.get(), "social network");
}

} // namespace

Social::Social() {
    try {
        auto& network = Network();
        if (network.IsInitialized()) {
            ActivateApp();
            return;
        }
        network.Initialize();
        OnInitComplete();
    } catch (const std::exception& e) {
        if (AnalyticsManager::Exists())
            AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", "Social", e.what());
    }
}

void Social::OnInitComplete() {
    auto& network = Network();
    if (!network.IsInitialized()) {
        GameManager::debugEvents("Initializing the social network SDK failed");
        return;
    }
    ActivateApp();
    network.LogAppEvent("fb_mobile_activate_app", std::nullopt, {});
}

// The local network has no activation call of its own; the call is logged and counted.
void Social::ActivateApp() {
    ++activations;
    Platform::Log::Info("social: app activated");
}

void Social::OnGameShown(bool isGameShown) {
    Platform::Clock::Instance().SetTimeScale(isGameShown ? 1.f : 0.f);
}

int Social::Activations() {
    return activations;
}
void Social::ResetForTesting() {
    activations = 0;
}

} // namespace Morvane::Zandrel
