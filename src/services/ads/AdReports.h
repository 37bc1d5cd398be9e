#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel::AdReports {

// Through the analytics manager when it exists; only to the log otherwise (tools, early tests).
void Exception(std::string_view place, std::string_view message);
void Design(std::string_view eventName, std::string_view parameterName,
            const std::vector<std::string>& values);
void Debug(std::string_view message);

} // namespace Morvane::Zandrel::AdReports
