/*
 * Keeps the active theme and offers its colours in two ways: through Current and Color, and
 * through the sources the constructor registers for the board and the store. OnEnable picks the
 * starting theme without raising the event, while ChangeActiveThemeFromEditor sets a new one and
 * goes through OnChangeTheme, which logs and notifies. The legacy import rewrites the listed
 * themes in place and raises nothing itself, so OnChangeTheme has to run afterwards for listeners
 * to repaint.
 */
#include "popups/themes/ThemeManagerController.h"

#include "economy/store/ui/StoreColors.h"
#include "platform/core/Resources.h"
#include "platform/scene/Object.h"
#include "popups/PopupReports.h"
#include "popups/themes/ThemeManagerThemeItem.h"
#include "puzzle/board/BoardColors.h"
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <filesystem>

namespace Morvane::Zandrel {

namespace {

// Gives 0 when the analytics manager or its engine service is absent, so the report in OnEnable
// can still be made.
int EngineSessionCount() {
    if (!AnalyticsManager::Exists()) return 0;
    auto& engine = AnalyticsManager::Instance()->Services().engine;
    return engine ? engine->SessionCount() : 0;
}

// Legacy theme texts of the resource folder "Themes", in name order.
std::vector<std::string> LegacyThemeTexts() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const auto folder = Platform::Resources::Root() / "Themes";
    // With the error code, a folder that can't be opened gives an empty range instead of an
    // exception, so there is simply nothing to import.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".txt" || entry.path().extension() == ".json"))
            files.push_back(entry.path());
    // Directory order is unspecified. Sorting makes the import repeatable: when two texts carry
    // the same theme id, the later one's values stay.
    std::ranges::sort(files);
    std::vector<std::string> texts;
    for (const auto& file : files)
        if (auto text = Platform::Resources::LoadText("Themes/" + file.stem().string()))
            texts.push_back(*text);
    return texts;
}

} // namespace

namespace {

// The board's colours of the active theme, or none while there is no theme.
std::optional<BoardColors> ThemeBoardColors() {
    const ThemeManagerThemeItemScriptable* t = ThemeManagerController::Current();
    if (!t) return std::nullopt;
    BoardColors c = BoardColors::Defaults();
#define ZANDREL_BOARD_COLOR(name) c.name = t->name;
    ZANDREL_BOARD_COLOR(letterTileBackgroundNormalColor)
    ZANDREL_BOARD_COLOR(letterTileLineNormalColor)
    ZANDREL_BOARD_COLOR(letterTileLetterNormalColor)
    ZANDREL_BOARD_COLOR(letterTileBackgroundSelectedColor)
    ZANDREL_BOARD_COLOR(letterTileLineSelectedColor)
    ZANDREL_BOARD_COLOR(letterTileLetterSelectedColor)
    ZANDREL_BOARD_COLOR(letterTileBackgroundFailedColor)
    ZANDREL_BOARD_COLOR(letterTileLineFailedColor)
    ZANDREL_BOARD_COLOR(letterTileLetterFailedColor)
    ZANDREL_BOARD_COLOR(letterTileBackgroundFoundColor)
    ZANDREL_BOARD_COLOR(letterTileLineFoundColor)
    ZANDREL_BOARD_COLOR(letterTileLetterFoundColor)
    ZANDREL_BOARD_COLOR(letterTileBackgroundHintBoardColor)
    ZANDREL_BOARD_COLOR(letterTileLineHintBoardColor)
    ZANDREL_BOARD_COLOR(letterTileLetterHintBoardColor)
    ZANDREL_BOARD_COLOR(letterTileGlareNormalColor)
    ZANDREL_BOARD_COLOR(letterTileGlareSelectedColor)
    ZANDREL_BOARD_COLOR(letterTileGlareFailedColor)
    ZANDREL_BOARD_COLOR(letterTileGlareFoundColor)
    ZANDREL_BOARD_COLOR(letterTileGlareHintBoardColor)
    ZANDREL_BOARD_COLOR(letterTileLineEnabled)
    ZANDREL_BOARD_COLOR(letterTileGlareEnabled)
    ZANDREL_BOARD_COLOR(wordTileBackgroundNormalColor)
    ZANDREL_BOARD_COLOR(wordTileLetterNormalColor)
    ZANDREL_BOARD_COLOR(wordTileBackgroundHintColor)
#undef ZANDREL_BOARD_COLOR
    // The trace takes the selected tiles' face, so the two read as one shape.
    c.lineColor = t->letterTileBackgroundSelectedColor;
    return c;
}

std::optional<StoreColors> ThemeStoreColors() {
    const ThemeManagerThemeItemScriptable* t = ThemeManagerController::Current();
    if (!t) return std::nullopt;
    // The initialiser is positional, so this order must match the fields of StoreColors. The
    // board's hint colour serves the store as well.
    return StoreColors{t->popUpWithFrameBodyTextColor, t->popUpWithFrameBackgroundColor,
                       t->wordTileBackgroundHintColor, t->overallBackgroundColor};
}

} // namespace

// Registers plain functions that look up Current at each call, so they hold no pointer to this
// controller and give none while no controller exists.
ThemeManagerController::ThemeManagerController() {
    BoardColors::SetThemeSource(&ThemeBoardColors);
    StoreColors::SetThemeSource(&ThemeStoreColors);
}

ThemeManagerThemeItemScriptable* ThemeManagerController::Current() {
    return Exists() ? Instance()->ActiveTheme() : nullptr;
}

glm::vec4 ThemeManagerController::Color(ColorField field, glm::vec4 fallback) {
    const ThemeManagerThemeItemScriptable* theme = Current();
    return theme ? theme->*field : fallback;
}

void ThemeManagerController::OnEnable() {
    // A theme set earlier, by SetActiveTheme or a previous enabling, is kept.
    if (activeTheme) return;
    if (ThemeToActivateAtStartup) {
        // Matched by id so that the active theme is the listed object, the one LoadOldSystem
        // updates, and not the start-up reference. An id missing from the list falls through to
        // the first theme.
        auto match = std::ranges::find_if(themes, [this](const Theme& theme) {
            return theme && theme->themeID == ThemeToActivateAtStartup->themeID;
        });
        if (match != themes.end()) {
            activeTheme = *match;
            return;
        }
    }
    if (themes.empty()) {
        PopupDesign("Error", "ThemeManager", {"NoThemes", std::to_string(EngineSessionCount())});
        return;
    }
    activeTheme = themes.front();
}

void ThemeManagerController::OnChangeTheme() {
    if (!activeTheme) return;
    Platform::Log::Info("Theme changed - {}", activeTheme->themeID);
    if (!OnThemeChanged.Empty()) OnThemeChanged();
}

void ThemeManagerController::ChangeActiveThemeFromEditor(const std::string& themeID) {
    // Asking for the theme already active raises no event, and an unknown id below leaves the
    // current theme in place.
    if (activeTheme && activeTheme->themeID == themeID) return;
    auto match =
        std::ranges::find_if(themes, [&](const Theme& theme) { return theme && theme->themeID == themeID; });
    if (match == themes.end()) return;
    // Set before the event, as listeners read the new colours through Current.
    activeTheme = *match;
    OnChangeTheme();
}

void ThemeManagerController::LoadOldSystem() {
    for (const std::string& text : LegacyThemeTexts()) {
        // A record the legacy reader refuses is skipped, but a text that is not JSON throws out of
        // this loop, and themes copied before it keep their new values.
        auto record = ThemeManagerThemeItem::loadThemeFromMemory(text);
        if (!record) continue;
        for (const Theme& theme : themes)
            if (theme && theme->themeID == record->themeID) theme->CloneValuesFromOldSystem(*record);
    }
}

void ApplyThemeButton::Start() {
    GetObject().SetActive(false);
}

void ApplyThemeButton::OnApplyTheme() {
    // The active theme stays the same; raising the event makes listeners paint again, which shows
    // colours just imported.
    if (ThemeManagerController::Exists()) ThemeManagerController::Instance()->OnChangeTheme();
}

void ApplyThemeButton::OnLoadOldSystem() {
    if (ThemeManagerController::Exists()) ThemeManagerController::Instance()->LoadOldSystem();
}

} // namespace Morvane::Zandrel
