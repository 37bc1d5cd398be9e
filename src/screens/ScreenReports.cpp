/*
 * Hands the screens' reports to the analytics manager, checking on each call that one exists, so
 * callers need no check. Without it, design and exception reports become log lines, while the
 * analytics, level and video events are dropped.
 */
#include "screens/ScreenReports.h"

#include "platform/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Morvane::Zandrel {

void ScreenDesign(std::string_view eventName, std::string_view parameterName,
                  const std::vector<std::string>& values) {
    // The logged form joins everything with colons: "Screen", "Showing" and {"UIScreen", "7"} read
    // Screen:Showing:UIScreen:7.
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(eventName, parameterName, values);
    else
        Platform::Log::Info("{}:{}:{}", eventName, parameterName, fmt::join(values, ":"));
}

void ScreenException(std::string_view reason, std::string_view message) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", reason, message);
    else
        Platform::Log::Error("Exception:{}:{}", reason, message);
}

// Takes the same arguments as ScreenDesign but ends in a different manager call, so the two are
// not interchangeable.
void ScreenAnalyticsEvent(std::string_view eventName, std::string_view parameterName,
                          const std::vector<std::string>& values) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitAnalyticsEventAsString(eventName, parameterName, values);
}

void ScreenLevelEvent(std::string_view action, std::string_view levelId, int levelNumber,
                      std::string_view words) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitLevelEvent(action, levelId, levelNumber, "", words);
}

void ScreenVideoEvent(std::string_view action, std::string_view levelId) {
    if (AnalyticsManager::Exists()) AnalyticsManager::Instance()->submitVideoAdDoubleEvent(action, levelId);
}

} // namespace Morvane::Zandrel
