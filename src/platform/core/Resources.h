#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Morvane::Platform {

// Shipped assets by path without extension, as the game names them ("ConfigFiles/Settings",
// "Locale/Localization_en", "Sprites/btn_play"). Text assets are .json or .txt; sprites .svg or .png.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::optional<std::string> LoadText(std::string_view path);
    static bool TextExists(std::string_view path);
    // The file behind a sprite path, or none.
    static std::optional<std::filesystem::path> SpriteFile(std::string_view path);
    static std::optional<std::filesystem::path> FindFile(std::string_view pathWithExtension);
    // A type face file ("Quicksand-Bold.ttf"): the build's fonts folder beside the game, beside the
    // resource root, or the system's Quicksand folder.
    static std::optional<std::filesystem::path> FontFile(std::string_view fileName);
};

} // namespace Morvane::Platform
