/*
 * Turns the command line into HostOptions, or into an exit code when the run should end at once.
 * The argc/argv overload collects the arguments and hands them to the vector overload, where CLI11
 * checks them and fills local strings. Those strings become optionals only when they are not
 * empty, so an option left out stays unset.
 */
#include "platform/host/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <fmt/format.h>

namespace Morvane::Platform {

namespace {
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// The whole text must be one decimal integer: "720" gives 720, while "720px", "+5", an empty text
// or a value too large for int gives none.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
} // namespace

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    // The split is at the first x, so "720x1280x2" leaves "1280x2" for the height, which Number
    // refuses.
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = Number(text.substr(0, x));
    const auto h = Number(text.substr(x + 1));
    if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide) return std::nullopt;
    return glm::ivec2{*w, *h};
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, std::string_view version) {
    CLI::App app{"Zandrel, a word puzzle game", "zandrel"};
    app.set_version_flag("--version", fmt::format("zandrel {}", version));
    HostOptions options;
    std::string dataDir, config, size;
    app.add_option("--data-dir", dataDir, "Private data folder (default: the XDG data folder)");
    app.add_option("--config", config, "Deployment values as JSON")->check(CLI::ExistingFile);
    app.add_option("--size", size, "Window size in pixels, WxH")
        ->check(CLI::Validator(
            [](std::string& value) {
                return ParseSize(value) ? std::string() : "expected WxH, as in 720x1280";
            },
            "WxH"));
    app.add_option("--scene", options.scene, "Start in another scene")
        ->check(CLI::IsMember({"timed", "builder"}));

    // CLI11's vector overload of parse takes arguments from the back, so they go in reversed.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // Help and version requests also derive from ParseError in CLI11; their handlers must stand
    // before the general one, which would return 2.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        std::puts(e.what());
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        // One line a script can show as it is.
        std::fprintf(stderr, "zandrel: %s (see --help)\n", e.what());
        return {std::nullopt, 2};
    }
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!config.empty()) options.config = config;
    if (!size.empty()) options.size = ParseSize(size);
    return {options, 0};
}

ParsedOptions ParseOptions(int argc, char** argv, std::string_view version) {
    std::vector<std::string> args;
    // argv[0] is the program's name, not an argument.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseOptions(args, version);
}

} // namespace Morvane::Platform
