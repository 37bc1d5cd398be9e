/*
 * Reads and writes the older theme text, turning JSON into a record and back. The constructor
 * derives the record's colour list from the current theme's names, dropping some and merging
 * others. That list then drives the rest: loading fills only colours found in it, and ToText walks
 * it in order. The legacy import loads a record here and then has CloneValuesFromOldSystem copy it
 * into a theme.
 */
#include "popups/themes/ThemeManagerThemeItem.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "popups/themes/ThemeManagerThemeItemScriptable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::string_view MoneyColors[] = {"overallMoneyBackgroundColor", "overallMoneyBackgroundGlow1Color",
                                            "overallMoneyBackgroundGlow2Color",
                                            "overallMoneyBackgroundCurtainColor"};
constexpr std::string_view DailyLinePrefix = "dailyRewardPopupItem";

// Matches both current line colours of a daily item, such as dailyRewardPopupItemOpenLine1Color,
// but not the legacy dailyRewardPopupItemOpenLineColor, which has no digit.
bool IsTwoLineDailyColor(std::string_view name) {
    return name.starts_with(DailyLinePrefix) &&
           (name.ends_with("Line1Color") || name.ends_with("Line2Color"));
}

Json ColorToJson(const glm::vec4& c) {
    return Json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

// A missing channel keeps what out already holds: {"r":0.5} read over white gives 0.5, 1, 1, 1. A
// channel that is no number fails after earlier ones were written, so the caller drops the whole
// record.
bool ReadColor(const Json& value, glm::vec4& out) {
    if (!value.is_object()) return false;
    constexpr const char* channels[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        auto found = value.find(channels[i]);
        if (found == value.end()) continue;
        if (!found->is_number()) return false;
        out[i] = found->get<float>();
    }
    return true;
}

} // namespace

ThemeManagerThemeItem::ThemeManagerThemeItem() {
    for (std::string_view name : ThemeManagerThemeItemScriptable::ColorNames()) {
        if (std::ranges::find(MoneyColors, name) != std::end(MoneyColors)) continue;
        if (IsTwoLineDailyColor(name)) continue;
        // The three single line colours go in just ahead of the day text colour, which fixes their
        // place in ToText's output. Without that name in the current list the record would have
        // none of them.
        if (name == "dailyRewardPopupItemDayTextColor")
            for (const char* state : {"Open", "Current", "Close"})
                colors.emplace_back(std::string(DailyLinePrefix) + state + "LineColor", Color{1.f});
        colors.emplace_back(std::string(name), Color{1.f});
    }
}

const ThemeManagerThemeItem::Color* ThemeManagerThemeItem::ColorByName(std::string_view name) const {
    auto found =
        std::ranges::find(colors, name, [](const auto& entry) { return std::string_view(entry.first); });
    return found == colors.end() ? nullptr : &found->second;
}

ThemeManagerThemeItem::Color* ThemeManagerThemeItem::ColorByName(std::string_view name) {
    // Shares the const lookup; the cast only restores the write access this record already had.
    return const_cast<Color*>(std::as_const(*this).ColorByName(name));
}

std::unique_ptr<ThemeManagerThemeItem>
ThemeManagerThemeItem::loadThemeFromMemory(std::string_view serviceData) {
    Json json = Json::parse(serviceData); // a text that is no JSON ends the import with this error
    if (!json.is_object()) return nullptr;
    auto record = std::make_unique<ThemeManagerThemeItem>();
    for (const auto& [key, value] : json.items()) {
        // The type tests are part of each condition, so one of these keys with the wrong type
        // falls through to the colour lookup, finds nothing there and is ignored.
        if (key == "themeID" && value.is_string()) {
            record->themeID = value.get<std::string>();
        } else if (key == "gameScreenSelectorColor" && value.is_array()) {
            record->gameScreenSelectorColor.clear();
            for (const Json& entry : value) {
                glm::vec4 color{1.f};
                if (!ReadColor(entry, color)) return nullptr;
                record->gameScreenSelectorColor.push_back(color);
            }
        } else if (key == "letterTileLineEnabled" && value.is_boolean()) {
            record->letterTileLineEnabled = value.get<bool>();
        } else if (key == "letterTileGlareEnabled" && value.is_boolean()) {
            record->letterTileGlareEnabled = value.get<bool>();
        } else if (Color* field = record->ColorByName(key)) {
            // Colours written in another form (a current theme asset) are no legacy record.
            if (!ReadColor(value, *field)) return nullptr;
        }
    }
    return record;
}

std::string ThemeManagerThemeItem::ToText() const {
    // The ordered JSON type keeps insertion order, so the switches and the selector list are
    // placed by watching for the colour they belong next to.
    Json json;
    json["themeID"] = themeID;
    for (const auto& [name, color] : colors) {
        if (name == "letterTileBackgroundNormalColor") {
            json["letterTileLineEnabled"] = letterTileLineEnabled;
            json["letterTileGlareEnabled"] = letterTileGlareEnabled;
        }
        json[name] = ColorToJson(color);
        if (name == "gameScreenEncourageMessageTextColor") {
            Json list = Json::array();
            for (const Color& c : gameScreenSelectorColor)
                list.push_back(ColorToJson(c));
            json["gameScreenSelectorColor"] = std::move(list);
        }
    }
    return json.dump();
}

void ThemeManagerThemeItem::saveThemeToMemory(const ThemeManagerThemeItem& theme) {
    const auto path = Platform::Resources::Root() / "Themes" / (theme.themeID + ".txt");
    // A failed write is logged and not reported to the caller.
    if (auto result = Platform::WriteFileAtomic(path, theme.ToText()); !result)
        Platform::Log::Error("[Theme] could not write {}: {}", path.string(), result.error);
}

} // namespace Morvane::Zandrel
