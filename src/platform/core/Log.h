#pragma once

#include <fmt/format.h>
#include <string_view>

namespace Morvane::Platform::Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
// Counts errors so the robot can fail a run that reported one.
int ErrorCount();
// A fresh game (a test, a new robot run) starts counting from zero.
void ResetErrorCount();
// Sends the log to the data folder's platform/zandrel.log besides stderr; quiet hides info on stderr.
void Configure(bool quiet);

template <typename... A> void Info(fmt::format_string<A...> f, A&&... a) {
    Info(fmt::format(f, std::forward<A>(a)...));
}
template <typename... A> void Warning(fmt::format_string<A...> f, A&&... a) {
    Warning(fmt::format(f, std::forward<A>(a)...));
}
template <typename... A> void Error(fmt::format_string<A...> f, A&&... a) {
    Error(fmt::format(f, std::forward<A>(a)...));
}

} // namespace Morvane::Platform::Log
