#pragma once

#include "platform/sdk/analytics/AnalyticsTypes.h"

#include <string>
#include <string_view>

namespace Morvane::Platform {

// The engine's own analytics: custom events with named values, device statistics, its own user id.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;

    virtual void CustomEvent(std::string_view name, const AnalyticsParams& values) = 0;
    virtual void SetDeviceStats(bool enabled) = 0;
    // Stable for this installation.
    virtual std::string UserId() = 0;
    // Game starts counted on this device, this one included.
    virtual int SessionCount() = 0;
};

} // namespace Morvane::Platform
