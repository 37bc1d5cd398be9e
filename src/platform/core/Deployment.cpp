/*
 * Holds one JSON object of configuration values behind a mutex. Load replaces it from a file, and
 * Text reads single strings with a fallback.
 */
#include "platform/core/Deployment.h"

#include <fmt/format.h>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Morvane::Platform {

namespace {
std::mutex valuesMutex;

Json& Stored() {
    static Json values = Json::object();
    return values;
}
} // namespace

FileResult Deployment::Load(const std::filesystem::path& file) {
    // Old values go first, so a failed load leaves an empty object. Clear takes the mutex itself,
    // and std::mutex is not recursive, so it must run before the lock below.
    Clear();
    const auto text = ReadFile(file);
    if (!text) return {fmt::format("cannot read the configuration {}", file.string())};
    // The arguments turn off exceptions and allow comments; a syntax error comes back as a
    // discarded value.
    auto parsed = Json::parse(*text, nullptr, false, true); // the shipped example carries comments
    if (parsed.is_discarded()) return {fmt::format("the configuration {} is not valid JSON", file.string())};
    if (!parsed.is_object()) return {fmt::format("the configuration {} is not a JSON object", file.string())};
    std::lock_guard lock(valuesMutex);
    Stored() = std::move(parsed);
    return {};
}

const Json& Deployment::Values() {
    std::lock_guard lock(valuesMutex);
    return Stored();
}

std::string Deployment::Text(std::string_view key, std::string_view fallback) {
    std::lock_guard lock(valuesMutex);
    const auto it = Stored().find(key);
    return it != Stored().end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void Deployment::Clear() {
    std::lock_guard lock(valuesMutex);
    Stored() = Json::object();
}

} // namespace Morvane::Platform
