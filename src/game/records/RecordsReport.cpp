/*
 * Sends an error report to one of three places: the test sink if one is set, else the analytics
 * manager if it exists, else the log. A report that reaches the sink goes nowhere else.
 */
#include "game/records/RecordsReport.h"

#include "platform/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

#include <utility>

namespace Morvane::Zandrel::RecordsReport {

namespace {
// The static is built on first call, so a report made while other globals are still being
// constructed finds a valid, empty sink.
Sink& TestSink() {
    static Sink sink;
    return sink;
}

bool ToTestSink(std::string_view name, std::string_view place, std::string_view detail) {
    if (!TestSink()) return false;
    TestSink()(std::string(name), std::string(place), std::string(detail));
    return true;
}
} // namespace

void Exception(std::string_view place, std::string_view message) {
    if (ToTestSink("Exception", place, message)) return;
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", place, message);
    else
        Platform::Log::Error("Exception:{}:{}", place, message);
}

void Error(std::string_view place, std::string_view detail) {
    if (ToTestSink("Error", place, detail)) return;
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitGameAnalyticsEventAsString("Error", place, {std::string(detail)});
    else
        Platform::Log::Error("Error:{}:{}", place, detail);
}

void SetSinkForTesting(Sink sink) {
    TestSink() = std::move(sink);
}

} // namespace Morvane::Zandrel::RecordsReport
