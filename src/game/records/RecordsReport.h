#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Morvane::Zandrel::RecordsReport {

// Every error report of the records goes to the analytics manager, or to the log while there is none.
// Exception: ("Exception", place, message). Error: the design event ("Error", place, [detail]).
void Exception(std::string_view place, std::string_view message);
void Error(std::string_view place, std::string_view detail);

// Tests watch the reports: (name, place, detail). An empty sink restores the default.
using Sink =
    std::function<void(const std::string& name, const std::string& place, const std::string& detail)>;
void SetSinkForTesting(Sink sink);

} // namespace Morvane::Zandrel::RecordsReport
