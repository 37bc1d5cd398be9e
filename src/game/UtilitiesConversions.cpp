/*
 * Converts loose input to plain values: a double to a multiple, text to a bool, and a system
 * description to an API level. Rounding puts its preconditions through Platform::Check, while the
 * two text readers report what they cannot read and return a fallback.
 */
#include "game/Utilities.h"
#include "platform/core/Device.h"
#include "platform/core/Guard.h"
#include "platform/core/Text.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

namespace Morvane::Zandrel {

int Utilities::RoundNumberToMultiple(double i, int v) {
    Platform::Check(v != 0, "rounding to a multiple of zero");
    const double q = i / static_cast<double>(v);
    // Stops NaN and infinity before they reach the rounding.
    Platform::Check(std::isfinite(q), "rounding a value that is not a number");
    double rounded = std::round(q); // halves away from zero; bring ties back to the even neighbour
    // For i = 25 and v = 10, q is 2.5 and round gives 3, which is odd, so it steps back to 2 and
    // the result is 20. For 35, q is 3.5, round gives the even 4, and 40 stands.
    if (std::fabs(q - std::trunc(q)) == 0.5 && std::fmod(rounded, 2.0) != 0.0)
        rounded -= std::copysign(1.0, q);
    const double result = rounded * v;
    // The range is tested while the value is still a double, because casting one that does not fit
    // an int is undefined.
    Platform::Check(result >= std::numeric_limits<int>::min() && result <= std::numeric_limits<int>::max(),
                    "rounded value out of range");
    return static_cast<int>(result);
}

bool Utilities::ConvertToBoolean(std::string_view value) {
    const std::string lower = Platform::Text::ToLower(value);
    if (lower == "true" || lower == "t" || lower == "1") return true;
    if (lower == "false" || lower == "f" || lower == "0") return false;
    ReportDesign("Exception", "ConvertToBool", value);
    return false;
}

int Utilities::GetSDKLevelUsingTulvex() {
    return GetSDKLevelFromDescription(Platform::Device::OperatingSystem());
}

int Utilities::GetSDKLevelFromDescription(std::string_view description) {
    constexpr int fallback = 10;
    std::size_t start = 0;
    while (start <= description.size()) {
        const std::size_t end = std::min(description.find(' ', start), description.size());
        const std::string_view piece = description.substr(start, end - start);
        // The first piece containing "API" decides: if its number is unreadable the fallback is
        // returned and later pieces are not tried.
        if (piece.find("API") != std::string_view::npos) {
            try {
                const std::size_t dash = piece.find('-');
                if (dash == std::string_view::npos)
                    throw std::invalid_argument("no '-' in \"" + std::string(piece) + "\"");
                // Takes the text between the first dash and the next one or the end, so "API-29"
                // and "API-29-x" both give "29".
                const std::string_view number = piece.substr(dash + 1, piece.find('-', dash + 1) - dash - 1);
                int level = 0;
                const auto [last, error] =
                    std::from_chars(number.data(), number.data() + number.size(), level);
                if (number.empty() || error != std::errc{} || last != number.data() + number.size())
                    throw std::invalid_argument("no API level in \"" + std::string(piece) + "\"");
                return level;
            } catch (const std::exception& e) {
                ReportException("UtilitiesGetSDKTulvex", e.what());
                return fallback;
            }
        }
        // After the last piece `end` equals the size, so this step goes past it and ends the loop.
        start = end + 1;
    }
    return fallback;
}

} // namespace Morvane::Zandrel
