#pragma once

#include "platform/sdk/analytics/AnalyticsTypes.h"

#include <optional>
#include <string_view>

namespace Morvane::Platform {

// The social network's app events: named events with an optional value to sum and named values.
class SocialAppEvents {
public:
    virtual ~SocialAppEvents() = default;

    // The social layer starts the network once; events are sent only after that.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const AnalyticsParams& params) = 0;
};

} // namespace Morvane::Platform
