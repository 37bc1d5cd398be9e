#pragma once

#include "popups/themes/ThemeFields.h"

#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel {

class ThemeManagerThemeItem;

// One colour theme: every colour of the interface by name. Readers take fields by name at the moment they
// colour something and never change a theme. A new theme is all opaque white with both tile switches on.
class ThemeManagerThemeItemScriptable {
public:
    using Color = glm::vec4;

    std::string themeID;
#define ZANDREL_THEME_COLOR(name) Color name{1.f, 1.f, 1.f, 1.f};
#define ZANDREL_THEME_LIST(name) std::vector<Color> name;
#define ZANDREL_THEME_SWITCH(name) bool name = true;
    ZANDREL_THEME_FIELDS(ZANDREL_THEME_COLOR, ZANDREL_THEME_LIST, ZANDREL_THEME_SWITCH)
#undef ZANDREL_THEME_COLOR
#undef ZANDREL_THEME_LIST
#undef ZANDREL_THEME_SWITCH

    // A theme asset's text: one JSON object of field name -> "#RRGGBB" or "#RRGGBBAA" (the list as an array
    // of those, the switches as booleans). Absent fields keep their defaults. A text that is no such object,
    // or holds a colour that does not read, gives none and says why in `error`.
    static std::shared_ptr<ThemeManagerThemeItemScriptable> FromText(std::string_view text,
                                                                     std::string* error = nullptr);
    // A shipped theme by resource path ("Themes/Zandrel"); none, after a log line, when missing or damaged.
    static std::shared_ptr<ThemeManagerThemeItemScriptable> Load(std::string_view resourcePath);

    // The colour field of that name, or none.
    const Color* ColorByName(std::string_view name) const;
    Color* ColorByName(std::string_view name);
    // Names of the colour fields in declaration order.
    static const std::vector<std::string_view>& ColorNames();

    // Copies a legacy record's values: its id, every colour both have, the colour list; each pair of
    // daily-item lines takes the record's one line colour. Money backgrounds and tile switches stay.
    void CloneValuesFromOldSystem(const ThemeManagerThemeItem& oldSystem);
};

// "#RRGGBB" / "#RRGGBBAA" as 0..1 floats; none for anything else.
std::optional<glm::vec4> ParseHexColor(std::string_view text);

} // namespace Morvane::Zandrel
