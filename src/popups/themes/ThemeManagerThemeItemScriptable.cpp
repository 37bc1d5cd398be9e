/*
 * Turns theme asset text into a theme object and lets its colours be reached by name. One field
 * list, expanded into ColorTable, feeds the name index, ColorNames and both ColorByName overloads,
 * so a colour added to that list becomes readable from assets without changes here. Load fetches
 * the text and FromText builds the theme field by field; the first bad value abandons the whole
 * theme, so callers don't get a half-read one. CloneValuesFromOldSystem uses the same name lookup
 * to take over a legacy record.
 */
#include "popups/themes/ThemeManagerThemeItemScriptable.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "popups/themes/ThemeManagerThemeItem.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Morvane::Zandrel {

using Theme = ThemeManagerThemeItemScriptable;
using Json = nlohmann::ordered_json;

namespace {

using ColorMember = Theme::Color Theme::*;

// Pairs each colour's name with its member pointer, in field order. The list and switch macros
// expand to nothing here, which is why FromText handles those fields by hand. The names are string
// literals, so views of them stay valid for the whole run.
const std::vector<std::pair<std::string_view, ColorMember>>& ColorTable() {
    static const std::vector<std::pair<std::string_view, ColorMember>> table = {
#define ZANDREL_THEME_COLOR(name) {#name, &Theme::name},
#define ZANDREL_THEME_SKIP(name)
        ZANDREL_THEME_FIELDS(ZANDREL_THEME_COLOR, ZANDREL_THEME_SKIP, ZANDREL_THEME_SKIP)
#undef ZANDREL_THEME_COLOR
#undef ZANDREL_THEME_SKIP
    };
    return table;
}

// Holds the table's entries hashed for lookup by name; the table remains the source of the order.
const std::unordered_map<std::string_view, ColorMember>& ColorIndex() {
    static const std::unordered_map<std::string_view, ColorMember> index(ColorTable().begin(),
                                                                         ColorTable().end());
    return index;
}

std::optional<Theme::Color> ReadColor(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return ParseHexColor(value.get_ref<const std::string&>());
}

} // namespace

std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 1, so a six-digit text gives an opaque colour: "#FF8000" becomes 1, about
    // 0.502, 0, 1.
    glm::vec4 color{1.f};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        unsigned value = 0;
        const char* first = text.data() + i * 2;
        auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Parsing may stop early without an error: "1G" reads as 1 with end one character short,
        // so the end position proves that both digits were used.
        if (error != std::errc{} || end != first + 2) return std::nullopt;
        color[static_cast<glm::length_t>(i)] = static_cast<float>(value) / 255.f;
    }
    return color;
}

std::shared_ptr<Theme> Theme::FromText(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::shared_ptr<Theme> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // With exceptions off, bad text yields a discarded value, so this failure is reported through
    // error like the others.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    auto theme = std::make_shared<Theme>();
    for (const auto& [key, value] : json.items()) {
        if (key == "themeID") {
            if (!value.is_string()) return fail("themeID is not a text");
            theme->themeID = value.get<std::string>();
        } else if (key == "gameScreenSelectorColor") {
            if (!value.is_array()) return fail(key + " is not a list");
            theme->gameScreenSelectorColor.clear();
            for (const Json& entry : value) {
                auto color = ReadColor(entry);
                if (!color) return fail(key + " holds a colour that does not read");
                theme->gameScreenSelectorColor.push_back(*color);
            }
        } else if (key == "letterTileLineEnabled" || key == "letterTileGlareEnabled") {
            if (!value.is_boolean()) return fail(key + " is not a switch");
            (key == "letterTileLineEnabled" ? theme->letterTileLineEnabled : theme->letterTileGlareEnabled) =
                value.get<bool>();
        } else if (Color* field = theme->ColorByName(key)) {
            auto color = ReadColor(value);
            if (!color) return fail(key + " is not a colour");
            *field = *color;
        } else {
            // Unlike a bad value, an unknown name is not fatal, so a theme text with extra fields
            // still loads.
            Platform::Log::Warning("[Theme] unknown field {} ignored", key);
        }
    }
    return theme;
}

std::shared_ptr<Theme> Theme::Load(std::string_view resourcePath) {
    auto text = Platform::Resources::LoadText(resourcePath);
    if (!text) {
        Platform::Log::Error("[Theme] missing theme {}", resourcePath);
        return nullptr;
    }
    std::string error;
    auto theme = FromText(*text, &error);
    if (!theme) Platform::Log::Error("[Theme] theme {} does not read: {}", resourcePath, error);
    return theme;
}

const Theme::Color* Theme::ColorByName(std::string_view name) const {
    auto found = ColorIndex().find(name);
    return found == ColorIndex().end() ? nullptr : &(this->*(found->second));
}

Theme::Color* Theme::ColorByName(std::string_view name) {
    auto found = ColorIndex().find(name);
    return found == ColorIndex().end() ? nullptr : &(this->*(found->second));
}

const std::vector<std::string_view>& Theme::ColorNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& entry : ColorTable())
            all.push_back(entry.first);
        return all;
    }();
    return names;
}

void Theme::CloneValuesFromOldSystem(const ThemeManagerThemeItem& oldSystem) {
    themeID = oldSystem.themeID;
    // A record colour without a field of the same name is passed over; the single daily line
    // colours are spread over their pairs further down.
    for (const auto& [name, color] : oldSystem.colors)
        if (Color* field = ColorByName(name)) *field = color;
    gameScreenSelectorColor = oldSystem.gameScreenSelectorColor;
    // White stands in when the record lacks the name, matching a new theme's default.
    auto line = [&oldSystem](std::string_view name) {
        const Color* color = oldSystem.ColorByName(name);
        return color ? *color : Color{1.f};
    };
    dailyRewardPopupItemOpenLine1Color = dailyRewardPopupItemOpenLine2Color =
        line("dailyRewardPopupItemOpenLineColor");
    dailyRewardPopupItemCurrentLine1Color = dailyRewardPopupItemCurrentLine2Color =
        line("dailyRewardPopupItemCurrentLineColor");
    dailyRewardPopupItemCloseLine1Color = dailyRewardPopupItemCloseLine2Color =
        line("dailyRewardPopupItemCloseLineColor");
}

} // namespace Morvane::Zandrel
