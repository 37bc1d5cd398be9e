#pragma once

#include "platform/sdk/analytics/AnalyticsTypes.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Morvane::Platform {

// The social network's app events: named events with an optional value to sum and named values.
class SocialAppEvents {
public:
    virtual ~SocialAppEvents() = default;

    // Called when the network has finished starting (check IsInitialized for the outcome), and with
    // false while the network covers the game with its own screens, true when it gives the screen back.
    using InitComplete = std::function<void()>;
    using GameShown = std::function<void(bool isGameShown)>;

    // The social layer starts the network once; events are sent only after that. Both callbacks arrive
    // on the main thread.
    virtual void Initialize(InitComplete onInitComplete, GameShown onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    // Tells the network that the app was opened.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                             const AnalyticsParams& params) = 0;
};

} // namespace Morvane::Platform
