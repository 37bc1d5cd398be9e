#pragma once

#include "platform/core/Events.h"
#include "platform/scene/SingletonComponent.h"
#include "popups/themes/ThemeManagerThemeItemScriptable.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// Holds the shipped themes, picks the active one when first enabled and tells readers when it changes.
// The choice is never saved: every run starts from the start-up theme.
//
// Reading a colour:   if (auto* t = ThemeManagerController::Current()) image.color =
// t->buttonPositiveBackgroundColor; or with a fallback:
// ThemeManagerController::Color(&ThemeManagerThemeItemScriptable::modalNeutralTextColor, Kit::Palette::Navy)
class ThemeManagerController : public Platform::SingletonComponent<ThemeManagerController> {
public:
    using Theme = std::shared_ptr<ThemeManagerThemeItemScriptable>;
    using ColorField = glm::vec4 ThemeManagerThemeItemScriptable::*;

    // The kind of interface area an applier colours.
    enum class ThemeItem {
        BackgroundOverall = 0,
        MainScreen = 1,
        GameScreen = 2,
        LevelCompleteScreen = 3,
        HourlyCompleteScreen = 4,
        ButtonCloseBackRestart = 5,
        ButtonPositive = 6,
        ButtonNegative = 7,
        ButtonNeutral = 8,
        ButtonAds = 9,
        ButtonPrice = 10,
        PopUpDaily = 11,
        PopUpWithFrame = 12,
        PopUpWithoutFrame = 13,
        TutorialNormal = 14,
        TutorialPowerUp = 15,
    };

    // Set in the scene: the theme to start with (only its id counts) and every theme, in order.
    Theme ThemeToActivateAtStartup;
    std::vector<Theme> themes;

    // Raised after a change of the active theme, or when the apply button asks; readers colour themselves
    // again.
    Platform::Event<> OnThemeChanged;

    // Lends the board the active theme's colours.
    ThemeManagerController();

    ThemeManagerThemeItemScriptable* ActiveTheme() const { return activeTheme.get(); }
    // Stores the theme and raises nothing.
    void SetActiveTheme(Theme theme) { activeTheme = std::move(theme); }

    void OnEnable() override;

    // Log line, then the event (nothing while no theme is active).
    void OnChangeTheme();
    // Changes the active theme by id (development tools).
    void ChangeActiveThemeFromEditor(const std::string& themeID);
    // Copies the legacy theme texts of the "Themes" folder into the listed themes of the same id.
    void LoadOldSystem();

    // The running controller's active theme, or none, without the singleton's warning.
    static ThemeManagerThemeItemScriptable* Current();
    // That colour of the active theme, or `fallback` while there is none.
    static glm::vec4 Color(ColorField field, glm::vec4 fallback);

private:
    Theme activeTheme;
};

// A development button: applies the current theme again, or runs the legacy import. Hides itself at start.
class ApplyThemeButton : public Platform::Component {
public:
    void Start() override;
    void OnApplyTheme();
    void OnLoadOldSystem();
};

} // namespace Morvane::Zandrel
