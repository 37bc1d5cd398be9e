/*
 * Sends the problems met by the other utilities to the analytics manager when there is one and to
 * the log otherwise, never to both.
 */
#include "game/Utilities.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

namespace Morvane::Zandrel {

void Utilities::ReportDesign(std::string_view eventName, std::string_view parameterName,
                             std::string_view value) {
    // Existence is checked again at each call, so reports made before the manager is created go to
    // the log.
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(eventName, parameterName,
                                                                       {std::string(value)});
    else
        Platform::Log::Warning("{}:{}:{}", eventName, parameterName, value);
}

void Utilities::ReportException(std::string_view reason, std::string_view message) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", reason, message);
    else
        Platform::Log::Error("Exception:{}:{}", reason, message);
}

} // namespace Morvane::Zandrel
