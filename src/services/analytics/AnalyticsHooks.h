#pragma once

#include "game/records/Settings.h"
#include "services/analytics/AnalyticsManager.h"

#include <functional>
#include <string>
#include <utility>

namespace Morvane::Zandrel {

// What the game manager hands its records, so that their reports reach the analytics manager (when it
// exists; tools without one send nothing).
struct AnalyticsHooks {
    // The settings' language property and event; the ads refresh belongs to the ads manager.
    static Settings::Hooks ForSettings(std::function<void(const std::string&)> updateAdNetworkHandlers = {}) {
        Settings::Hooks hooks;
        hooks.reportProperty = [](const std::string& name, const std::string& value) {
            if (AnalyticsManager::Exists())
                AnalyticsManager::Instance()->submitAnalyticsProperty(name, value, false);
        };
        hooks.reportEvent = [](const std::string& event, const std::string& parameter,
                               const std::string& value) {
            if (AnalyticsManager::Exists())
                AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(event, parameter, {value});
        };
        hooks.updateAdNetworkHandlers = std::move(updateAdNetworkHandlers);
        return hooks;
    }

    // A user property: (name, value text, parse as a number).
    static std::function<void(const std::string&, const std::string&, bool)> PropertyReporter() {
        return [](const std::string& name, const std::string& value, bool parseToInt) {
            if (AnalyticsManager::Exists())
                AnalyticsManager::Instance()->submitAnalyticsProperty(name, value, parseToInt);
        };
    }

    // A milestone ("VideoAdsWatchedNew25"): parameter "value" 1, sent as a currency event.
    static std::function<void(const std::string&)> MilestoneReporter() {
        return [](const std::string& event) {
            if (AnalyticsManager::Exists())
                AnalyticsManager::Instance()->submitAnalyticsEventAsInt(event, "value", 1, true);
        };
    }
};

} // namespace Morvane::Zandrel
