#pragma once

#include "platform/sdk/analytics/AnalyticsSuite.h"
#include "platform/sdk/analytics/EngineAnalytics.h"
#include "platform/sdk/analytics/GameAnalyticsService.h"
#include "platform/sdk/analytics/SocialAppEvents.h"

#include <filesystem>
#include <memory>

namespace Morvane::Platform {

// The four analytics services the game reports to.
struct AnalyticsServices {
    std::shared_ptr<AnalyticsSuite> suite;
    std::shared_ptr<EngineAnalytics> engine;
    std::shared_ptr<GameAnalyticsService> game;
    std::shared_ptr<SocialAppEvents> social;

    // What ships: each service appends one JSON line per call to <folder>/<service>.jsonl, kept small by
    // rotation; nothing leaves the machine. The suite's check reports available on a later frame.
    static AnalyticsServices Local(const std::filesystem::path& folder);
    // Local() in the data folder's platform/analytics.
    static AnalyticsServices LocalInDataFolder();
};

} // namespace Morvane::Platform
