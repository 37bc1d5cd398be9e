#pragma once

#include "platform/core/Files.h"
#include "platform/core/JsonFwd.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Morvane::Platform {

// Deployment values from --config (remoteConfigUrl, mail, packageIds). All optional: with none the game
// is whole and nothing leaves the machine.
class Deployment {
public:
    // Reads a JSON object; anything else is an error and leaves the values empty.
    static FileResult Load(const std::filesystem::path& file);
    static const Json& Values();
    // A text value, or the fallback when absent or not text.
    static std::string Text(std::string_view key, std::string_view fallback = {});
    static void Clear();
};

} // namespace Morvane::Platform
