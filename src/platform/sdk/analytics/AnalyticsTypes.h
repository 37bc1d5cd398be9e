#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Morvane::Platform {

// A named analytics value: text or an integer. Parameters keep the order they were given in.
using AnalyticsValue = std::variant<std::string, std::int64_t>;

struct AnalyticsParam {
    std::string key;
    AnalyticsValue value;
    bool operator==(const AnalyticsParam&) const = default;
};

using AnalyticsParams = std::vector<AnalyticsParam>;

} // namespace Morvane::Platform
