#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

// The older plain theme record, read only by the legacy import. It has the theme's colours less the four
// money backgrounds, and one line colour per daily-reward item state instead of two. Its text is one JSON
// object, a colour being {"r":..,"g":..,"b":..,"a":..}.
class ThemeManagerThemeItem {
public:
    using Color = glm::vec4;

    ThemeManagerThemeItem(); // every colour opaque white, both switches on

    std::string themeID;
    std::vector<std::pair<std::string, Color>> colors; // in declaration order
    std::vector<Color> gameScreenSelectorColor;
    bool letterTileLineEnabled = true;
    bool letterTileGlareEnabled = true;

    const Color* ColorByName(std::string_view name) const;
    Color* ColorByName(std::string_view name);

    // None when the text holds no legacy record (not an object, or colours in another form). A text that is
    // not JSON at all throws the parser's error.
    static std::unique_ptr<ThemeManagerThemeItem> loadThemeFromMemory(std::string_view serviceData);
    // Writes the record's text as "Themes/<themeID>.txt" under the resource root, replacing that file.
    static void saveThemeToMemory(const ThemeManagerThemeItem& theme);
    std::string ToText() const;
};

} // namespace Morvane::Zandrel
