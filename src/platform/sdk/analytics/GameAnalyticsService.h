#pragma once

#include <string_view>

namespace Morvane::Platform {

enum class ProgressionStatus { Start, Complete, Fail, Undefined };
enum class ResourceFlow { Source, Sink };

// The game-analytics service: design events (parts joined by ':' with a number), progression and
// resource events, a custom user id.
class GameAnalyticsService {
public:
    virtual ~GameAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void SetCustomUserId(std::string_view id) = 0;
    virtual void DesignEvent(std::string_view eventText, double value) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view first,
                                  std::string_view second) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount,
                               std::string_view itemType, std::string_view itemId) = 0;
};

} // namespace Morvane::Platform
