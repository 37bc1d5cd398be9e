/*
 * Reads single fields out of JSON records, checking both kind and range before converting. A
 * missing key is answered with the caller's fallback, while a key that is present but unusable
 * ends in an exception from Fail.
 */
#include "puzzle/model/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Morvane::Zandrel::JsonFields {

namespace {

[[noreturn]] void Fail(const char* record, const char* key, const char* expected) {
    throw std::runtime_error(fmt::format("{}: \"{}\" is not {}", record, key, expected));
}

} // namespace

// Call this before the readers: find on a JSON value that is not an object reports nothing found,
// so each field would quietly take its fallback.
void RequireObject(const Platform::Json& object, const char* record) {
    if (!object.is_object()) throw std::runtime_error(fmt::format("{}: entry is not an object", record));
}

int Int(const Platform::Json& object, const char* record, const char* key, int fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // Unsigned must be tested first, since is_number_integer also accepts unsigned values. Read as
    // signed, 18446744073709551615 would become -1 and pass the range check.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(hi)) Fail(record, key, "a 32-bit whole number");
        return static_cast<int>(v);
    }
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        if (v < lo || v > hi) Fail(record, key, "a 32-bit whole number");
        return static_cast<int>(v);
    }
    // Numbers written with a fraction end here too, so 3.0 is refused just like 3.5.
    Fail(record, key, "a whole number");
}

float Float(const Platform::Json& object, const char* record, const char* key, float fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(record, key, "a number");
    const double v = it->get<double>();
    // Checked while still a double, because converting a value beyond float's range, such as 1e39,
    // is undefined.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail(record, key, "a float");
    return static_cast<float>(v);
}

std::string String(const Platform::Json& object, const char* record, const char* key, std::string fallback) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) Fail(record, key, "a string");
    return it->get<std::string>();
}

} // namespace Morvane::Zandrel::JsonFields
