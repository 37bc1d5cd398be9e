/*
 * Paints the screen's background and coins buttons from the active theme, with the hook choosing
 * when by comparing activeThemeID to the current theme's id.
 */
#include "popups/themes/ScreenControllerThemeManager.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {

void ScreenControllerThemeManager::OnEnable() {
    hook_.OnEnable(activeThemeID, [this] { OnSetupColor(); });
}

void ScreenControllerThemeManager::OnSetupColor() {
    const ThemeManagerThemeItemScriptable* t = ThemeManagerController::Current();
    if (!t) return;
    // Records what was painted, so a later enabling under the same theme, with the listener
    // already held, does no work. With no theme the id stays as it was.
    activeThemeID = t->themeID;
    Paint(background, t->overallBackgroundColor);
    Paint(glow1, t->overallBackgroundGlow1Color);
    Paint(glow2, t->overallBackgroundGlow2Color);
    Paint(coinsButtonBackground, t->coinsButtonBackgroundColor);
    Paint(coinsButtonLine, t->coinsButtonLineColor);
    Paint(coinsButtonGlare, t->coinsButtonGlareColor);
    Paint(coinsButtonText, t->coinsButtonTextColor);
    Paint(coinsSaleButtonBackground, t->coinsButtonBackgroundColor);
    Paint(coinsSaleButtonLine, t->coinsButtonLineColor);
    Paint(coinsSaleButtonGlare, t->coinsButtonGlareColor);
    Paint(coinsSaleButtonText, t->coinsButtonTextColor);
}

} // namespace Morvane::Zandrel
