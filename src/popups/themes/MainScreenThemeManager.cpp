/*
 * Paints the main screen's texts, buttons and settings panel from the active theme. OnEnable gives
 * the hook a callback to OnSetupColor, while Start runs it straight away. The pass has no loops
 * and no choice of style: a part is tied to its colour by the one line that paints it, so a part
 * added to the header stays unpainted until it gets a line here.
 */
#include "popups/themes/MainScreenThemeManager.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {

void MainScreenThemeManager::OnEnable() {
    // The callback captures this, so it paints the references the component holds at the time of
    // the call, including ones assigned after enabling.
    hook_.OnEnable(activeThemeID, [this] { OnSetupColor(); });
}

void MainScreenThemeManager::OnSetupColor() {
    const ThemeManagerThemeItemScriptable* t = ThemeManagerController::Current();
    // The theme is fetched anew on each pass and not kept, so a pass follows whichever one is
    // active then; without one the parts and the id stay as they were.
    if (!t) return;
    activeThemeID = t->themeID;
    Paint(mainScreenText, t->mainScreenTextColor);
    Paint(mainScreenIcon, t->mainScreenIconColor);
    Paint(mainScreenLevelButtonBackground, t->mainScreenLevelButtonBackgroundColor);
    Paint(mainScreenLevelButtonLine1, t->mainScreenLevelButtonLine1Color);
    Paint(mainScreenLevelButtonLine2, t->mainScreenLevelButtonLine2Color);
    Paint(mainScreenLevelButtonGlare, t->mainScreenLevelButtonGlareColor);
    Paint(mainScreenLevelButtonText, t->mainScreenLevelButtonTextColor);
    Paint(mainScreenTournamentButtonBackground, t->mainScreenTournamentButtonBackgroundColor);
    Paint(mainScreenTournamentButtonLine1, t->mainScreenTournamentButtonLine1Color);
    Paint(mainScreenTournamentButtonLine2, t->mainScreenTournamentButtonLine2Color);
    Paint(mainScreenTournamentButtonGlare, t->mainScreenTournamentButtonGlareColor);
    Paint(mainScreenTournamentButtonIcon, t->mainScreenTournamentButtonIconColor);
    Paint(mainScreenTournamentButtonText, t->mainScreenTournamentButtonTextColor);
    Paint(mainScreenHourlyButtonBackground, t->mainScreenHourlyButtonBackgroundColor);
    Paint(mainScreenHourlyButtonLine1, t->mainScreenHourlyButtonLine1Color);
    Paint(mainScreenHourlyButtonLine2, t->mainScreenHourlyButtonLine2Color);
    Paint(mainScreenHourlyButtonGlare, t->mainScreenHourlyButtonGlareColor);
    Paint(mainScreenHourlyButtonIcon, t->mainScreenHourlyButtonIconColor);
    Paint(mainScreenHourlyButtonText, t->mainScreenHourlyButtonTextColor);
    Paint(mainScreenShareButtonBackground, t->mainScreenShareButtonBackgroundColor);
    Paint(mainScreenShareButtonLine1, t->mainScreenShareButtonLine1Color);
    Paint(mainScreenShareButtonLine2, t->mainScreenShareButtonLine2Color);
    Paint(mainScreenShareButtonGlare, t->mainScreenShareButtonGlareColor);
    Paint(mainScreenShareButtonIcon, t->mainScreenShareButtonIconColor);
    Paint(mainScreenShareButtonText, t->mainScreenShareButtonTextColor);
    // The settings button has one line and no text, unlike the four buttons above.
    Paint(mainScreenSettingsButtonBackground, t->mainScreenSettingsButtonBackgroundColor);
    Paint(mainScreenSettingsButtonLine, t->mainScreenSettingsButtonLineColor);
    Paint(mainScreenSettingsButtonGlare, t->mainScreenSettingsButtonGlareColor);
    Paint(mainScreenSettingsButtonIcon, t->mainScreenSettingsButtonIconColor);
    // These three are lists, each painted in one colour, so backgrounds, lines and icons may
    // differ in number.
    Paint(mainScreenSettingsPanelBackground, t->mainScreenSettingsPanelBackgroundColor);
    Paint(mainScreenSettingsPanelLine, t->mainScreenSettingsPanelLineColor);
    Paint(mainScreenSettingsPanelIcons, t->mainScreenSettingsPanelIconsColor);
}

} // namespace Morvane::Zandrel
