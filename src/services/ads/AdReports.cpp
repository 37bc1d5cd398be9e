/*
 * Passes errors and events of the ad code on to the analytics manager, looking for it on each
 * call, so reports reach it as soon as it exists.
 */
#include "services/ads/AdReports.h"

#include "game/GameManager.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace Morvane::Zandrel::AdReports {

void Exception(std::string_view place, std::string_view message) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", place, message);
    else
        Platform::Log::Error("Exception:{}:{}", place, message);
}

void Design(std::string_view eventName, std::string_view parameterName,
            const std::vector<std::string>& values) {
    // In the log the values are joined with colons: "Error", "Key" and {"a", "b"} give
    // "Error:Key:a:b".
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(eventName, parameterName, values);
    else
        Platform::Log::Warning("{}:{}:{}", eventName, parameterName, fmt::join(values, ":"));
}

void Debug(std::string_view message) {
    GameManager::debugEvents(message);
}

} // namespace Morvane::Zandrel::AdReports
