#pragma once

#include "platform/core/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text, date and report helpers shared by the store and the tournaments.
namespace Morvane::Zandrel::Economy {

// Splits at every separator; empty parts count ("a;" gives "a" and "").
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ToLower(std::string_view text);
// The whole text as a decimal integer (optional sign); throws std::invalid_argument otherwise.
int ParseInt(std::string_view text);
// The whole text as a decimal number with the point as separator; throws std::invalid_argument otherwise.
float ParseFloat(std::string_view text);
// Exactly "yyyyMMddHHmmss" naming a real calendar second, or none.
std::optional<Platform::UtcTime> ParseDate(std::string_view text);
// The same; throws std::invalid_argument naming the key otherwise.
Platform::UtcTime RequireDate(std::string_view text, std::string_view key);
// Date arithmetic that stays within the writable dates (years 1 to 9999).
Platform::UtcTime AddSeconds(Platform::UtcTime date, long long seconds);
// a + b held within the int range: scores and counters never wrap.
int SaturatingAdd(int a, int b);

// Reports through the analytics manager when it exists, else to the log.
void ReportException(std::string_view place, std::string_view message);
void ReportDesign(std::string_view eventName, std::string_view parameterName,
                  const std::vector<std::string>& values);
void ReportEvent(std::string_view eventName, std::string_view parameterName,
                 const std::vector<std::string>& values);
// The engine analytics' count of app runs; 0 without it.
int EngineSessionCount();

} // namespace Morvane::Zandrel::Economy
