/*
 * Splits and joins text, parses numbers and dates strictly, adds within bounds and passes reports
 * on, all as free functions that keep no state. A parser accepts the whole text or fails: the
 * number parsers throw std::invalid_argument, ParseDate returns none, and RequireDate turns that
 * none into an exception naming the key. The report functions look for the analytics manager at
 * each call, so they can be used before it exists.
 */
#include "economy/store/EconomyCommon.h"

#include "game/Utilities.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fmt/format.h>
#include <stdexcept>

namespace Morvane::Zandrel::Economy {

using namespace std::chrono;

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is added even when empty, so the result has at
            // least one part and callers may use front() without a check.
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::string ToLower(std::string_view text) {
    std::string out(text);
    // Only A to Z change, whatever the locale; bytes of multi-byte characters pass through
    // untouched.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

int ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12x" gives 12 with ptr at the x, so
    // only the comparison with end rejects it. A value beyond the int range arrives as an error.
    if (text.empty() || error != std::errc{} || ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a decimal integer", text));
    return value;
}

float ParseFloat(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: "1e3" stops at the e and is rejected below.
    const auto [ptr, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || error != std::errc{} || ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a decimal number", text));
    return value;
}

std::optional<Platform::UtcTime> ParseDate(std::string_view text) {
    // Checking for digits first means ParseInt cannot throw on the slices, and signs or spaces
    // cannot slip in.
    if (text.size() != 14 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    auto digits = [&](std::size_t at, std::size_t count) { return ParseInt(text.substr(at, count)); };
    const int y = digits(0, 4), h = digits(8, 2), m = digits(10, 2), s = digits(12, 2);
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(digits(4, 2))},
                             day{static_cast<unsigned>(digits(6, 2))}};
    // ok() knows month lengths and leap years: 20240229 passes, 20230229 does not. Year 0 exists
    // in chrono but lies below the lowest date allowed here.
    if (y < 1 || !ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    return sys_days{ymd} + hours{h} + minutes{m} + seconds{s};
}

Platform::UtcTime RequireDate(std::string_view text, std::string_view key) {
    if (auto date = ParseDate(text)) return *date;
    throw std::invalid_argument(fmt::format("{}: \"{}\" is not a date yyyyMMddHHmmss", key, text));
}

Platform::UtcTime AddSeconds(Platform::UtcTime date, long long secondsToAdd) {
    const long long from = date.time_since_epoch().count();
    const long long low = Utilities::MinDate().time_since_epoch().count();
    const long long high = Utilities::MaxDate().time_since_epoch().count();
    long long to = 0;
    // When the sum does not fit a long long, the sign of the added amount tells which end was
    // passed; the clamp below handles sums that fit but leave the date range.
    if (__builtin_add_overflow(from, secondsToAdd, &to)) to = secondsToAdd < 0 ? low : high;
    return Platform::UtcTime{seconds{std::clamp(to, low, high)}};
}

int SaturatingAdd(int a, int b) {
    // The sum is formed in 64 bits, where two ints cannot overflow: INT_MAX + 1 is 2147483648
    // there and is clamped back to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void ReportException(std::string_view place, std::string_view message) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitExceptionAnalytics("Exception", place, message);
    else
        Platform::Log::Error("{}: {}", place, message);
}

void ReportDesign(std::string_view eventName, std::string_view parameterName,
                  const std::vector<std::string>& values) {
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitGameAnalyticsEventAsString(eventName, parameterName, values);
    else
        Platform::Log::Warning("{}:{}:{}", eventName, parameterName, Join(values, ":"));
}

void ReportEvent(std::string_view eventName, std::string_view parameterName,
                 const std::vector<std::string>& values) {
    // Without the manager the event is dropped, with no log line.
    if (AnalyticsManager::Exists())
        AnalyticsManager::Instance()->submitAnalyticsEventAsString(eventName, parameterName, values);
}

int EngineSessionCount() {
    if (!AnalyticsManager::Exists()) return 0;
    const auto& engine = AnalyticsManager::Instance()->Services().engine;
    // The manager can exist without an engine service, which also counts as 0 runs.
    return engine ? engine->SessionCount() : 0;
}

} // namespace Morvane::Zandrel::Economy
