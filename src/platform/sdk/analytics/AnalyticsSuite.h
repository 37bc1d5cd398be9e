#pragma once

#include "platform/sdk/analytics/AnalyticsTypes.h"

#include <functional>
#include <optional>
#include <string_view>

namespace Morvane::Platform {

// What the suite's start-up check found on this device.
enum class SuiteStatus { Available, Disabled, Missing, Outdated, Other };
std::string_view SuiteStatusName(SuiteStatus status);

// The mobile analytics suite: typed events, user properties, a user id and crash-report keys.
class AnalyticsSuite {
public:
    virtual ~AnalyticsSuite() = default;

    // Asks whether the suite can run here. `done` runs on the main thread, from a later Poll, with the
    // status, or with none when the check itself failed. Throws when the request cannot be made.
    virtual void CheckDependencies(std::function<void(std::optional<SuiteStatus>)> done) = 0;
    // Delivers finished checks; called once per frame on the main thread.
    virtual void Poll() = 0;

    virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;

    // The suite's standard names.
    static constexpr std::string_view EarnVirtualCurrency = "earn_virtual_currency";
    static constexpr std::string_view SpendVirtualCurrency = "spend_virtual_currency";
    static constexpr std::string_view VirtualCurrencyName = "virtual_currency_name";
    static constexpr std::string_view Value = "value";
    static constexpr std::string_view Currency = "currency";
    static constexpr std::string_view CampaignDetails = "campaign_details";
    static constexpr std::string_view Campaign = "campaign";
    static constexpr std::string_view Source = "source";
    static constexpr std::string_view Medium = "medium";
};

} // namespace Morvane::Platform
