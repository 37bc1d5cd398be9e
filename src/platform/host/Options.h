#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {

// The game's command line: zandrel [--data-dir DIR] [--config FILE] [--size WxH] [--scene timed|builder]
struct HostOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> config;
    std::optional<glm::ivec2> size;
    std::string scene; // empty: the game's first scene
};

// Parsed options, or the exit code when the run ends here (--help, --version: 0; a bad option: 2,
// after one line on stderr).
struct ParsedOptions {
    std::optional<HostOptions> options;
    int exitCode = 0;
};

ParsedOptions ParseOptions(const std::vector<std::string>& args, std::string_view version);
ParsedOptions ParseOptions(int argc, char** argv, std::string_view version);

// "720x1280" to pixels; none for anything else or sizes outside 64..16384.
std::optional<glm::ivec2> ParseSize(std::string_view text);

} // namespace Morvane::Platform
