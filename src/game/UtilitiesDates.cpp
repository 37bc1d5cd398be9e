/*
 * Converts between UTC times and fourteen-digit text. Format and Parse signal failure with an
 * empty optional; the two public converters turn that into a log line, a design event and a
 * substitute value, so callers get a usable result even from bad input.
 */
#include "game/Utilities.h"
#include "platform/core/Log.h"

#include <fmt/format.h>
#include <optional>

namespace Morvane::Zandrel {

namespace {

using namespace std::chrono;

constexpr std::size_t DateTextLength = 14;

// The fixed pattern has room for four-digit years only; any other year cannot be written.
std::optional<std::string> Format(Utilities::Date date) {
    // floor rounds down for times before 1970 too, where a plain cast would round toward zero,
    // pick the following day and leave a negative time of day.
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss time{date - day};
    const int y = static_cast<int>(ymd.year());
    if (y < 1 || y > 9999) return std::nullopt;
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", y, static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

// Does no checking of its own: Parse calls it only after the length and every character have been
// verified.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// Strict "yyyyMMddHHmmss": fourteen ASCII digits that name a real calendar second.
std::optional<Utilities::Date> Parse(std::string_view text, std::string& problem) {
    if (text.size() != DateTextLength) {
        problem = fmt::format("\"{}\" is not 14 digits", text);
        return std::nullopt;
    }
    for (char c : text)
        if (c < '0' || c > '9') {
            problem = fmt::format("\"{}\" holds a character that is not a digit", text);
            return std::nullopt;
        }
    const year_month_day ymd{year{Digits(text, 0, 4)}, month{static_cast<unsigned>(Digits(text, 4, 2))},
                             day{static_cast<unsigned>(Digits(text, 6, 2))}};
    const int h = Digits(text, 8, 2), m = Digits(text, 10, 2), s = Digits(text, 12, 2);
    // Year 0 is valid to the calendar types, so it is refused separately. ok() rejects days such
    // as 20230229, while 20240229 passes.
    if (Digits(text, 0, 4) < 1 || !ymd.ok() || h > 23 || m > 59 || s > 59) {
        problem = fmt::format("\"{}\" is not a calendar date", text);
        return std::nullopt;
    }
    return sys_days{ymd} + hours{h} + minutes{m} + seconds{s};
}

} // namespace

Utilities::Date Utilities::MinDate() {
    return sys_days{year{1} / January / 1};
}

Utilities::Date Utilities::MaxDate() {
    return sys_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59};
}

// A date in year 10000 gives the current time shifted by addSeconds when isUTCNow is set, and
// "00010101000000" otherwise.
std::string Utilities::ConvertDateToString(Date date, bool isUTCNow, int addSeconds) {
    if (auto text = Format(date)) return *text;
    Platform::Log::Error("date cannot be written as text: {} seconds since the epoch",
                         date.time_since_epoch().count());
    ReportDesign("Error", "DateToString", "Error");
    std::string text;
    if (isUTCNow) {
        if (auto now = Format(Platform::Clock::Instance().UtcNow() + seconds{addSeconds}))
            text = *now;
        else
            ReportDesign("Error", "DateToStringNow", "Error");
    }
    // Still empty when isUTCNow was not set, or when the shifted current time could not be written
    // either.
    if (text.empty()) {
        if (auto fallback = Format(MinDate())) return *fallback;
        ReportDesign("Error", "DateToStringFallback", "Error");
        return "20190101000000";
    }
    return text;
}

Utilities::Date Utilities::ConvertStringToDate(std::string_view text, bool isUTCNow) {
    Date result = MinDate();
    if (!text.empty()) {
        std::string problem;
        if (auto parsed = Parse(text, problem)) {
            result = *parsed;
        } else {
            Platform::Log::Error("date text unreadable: {}", problem);
            ReportDesign("Error", "DateToString", "Error");
        }
    }
    // The test looks at the value, not at how it came about, so the well-formed text
    // "00010101000000" also yields the current time here, just as empty or unreadable text does.
    if (isUTCNow && result == MinDate()) return Platform::Clock::Instance().UtcNow();
    return result;
}

} // namespace Morvane::Zandrel
