/*
 * Paints the active theme's colours onto the game screen's texts and images. OnEnable hands the
 * hook a callback to OnSetupColor, and Start calls the same method directly, so both routes end in
 * one pass over the references. That pass notes the theme's id, then paints single parts and
 * free-standing lists whole and grouped buttons index by index.
 */
#include "popups/themes/GameScreenThemeManager.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {

void GameScreenThemeManager::OnEnable() {
    hook_.OnEnable(activeThemeID, [this] { OnSetupColor(); });
}

void GameScreenThemeManager::OnSetupColor() {
    const ThemeManagerThemeItemScriptable* t = ThemeManagerController::Current();
    // With no active theme nothing is touched: the parts keep their colours and activeThemeID its
    // old value.
    if (!t) return;
    activeThemeID = t->themeID;
    Paint(gameScreenTitleText, t->gameScreenLevelTextColor);
    Paint(gameScreenSubtitleText, t->gameScreenLevelSubtitleTextColor);
    Paint(gameScreenSelectedWordText, t->gameScreenSelectedWordTextColor);
    Paint(gameScreenEncourageMessageText, t->gameScreenEncourageMessageTextColor);
    // The backgrounds set the count for the lines too: with three backgrounds and four lines, the
    // fourth line, index 3, is not reached.
    for (std::size_t i = 0; i < gameScreenSidePanelBackground.size(); ++i) {
        PaintAt(gameScreenSidePanelBackground, i, t->gameScreenSidePanelBackgroundColor);
        PaintAt(gameScreenSidePanelLine, i, t->gameScreenSidePanelLineColor);
    }
    // The arrows go through Paint as a whole list, so their number need not match the panels.
    Paint(gameScreenSidePanelArrowIcon, t->gameScreenSidePanelArrowIconColor);
    // An empty background list skips the whole group, even when its lines, glares or texts are
    // filled.
    for (std::size_t i = 0; i < gameScreenSidePanelButtonBackground.size(); ++i) {
        PaintAt(gameScreenSidePanelButtonBackground, i, t->gameScreenSidePanelButtonBackgroundColor);
        PaintAt(gameScreenSidePanelButtonLine, i, t->gameScreenSidePanelButtonLineColor);
        PaintAt(gameScreenSidePanelButtonGlare, i, t->gameScreenSidePanelButtonGlareColor);
        PaintAt(gameScreenSidePanelButtonText, i, t->gameScreenSidePanelButtonTextColor);
    }
    for (std::size_t i = 0; i < gameScreenPowerUpButtonBackground.size(); ++i) {
        PaintAt(gameScreenPowerUpButtonBackground, i, t->gameScreenPowerUpButtonBackgroundColor);
        PaintAt(gameScreenPowerUpButtonLine1, i, t->gameScreenPowerUpButtonLine1Color);
        PaintAt(gameScreenPowerUpButtonLine2, i, t->gameScreenPowerUpButtonLine2Color);
        PaintAt(gameScreenPowerUpButtonGlare, i, t->gameScreenPowerUpButtonGlareColor);
        PaintAt(gameScreenPowerUpButtonIcon, i, t->gameScreenPowerUpButtonIconColor);
    }
    // Painted even when the power-up background list is empty, as no index ties these texts to the
    // loop above.
    Paint(gameScreenPowerUpButtonText, t->gameScreenPowerUpButtonTextColor);
    // Unlike the power-ups, solve and share buttons take their text inside the loop, so a text
    // needs a background entry at the same index to be reached.
    for (std::size_t i = 0; i < gameScreenSolveButtonBackground.size(); ++i) {
        PaintAt(gameScreenSolveButtonBackground, i, t->gameScreenSolveButtonBackgroundColor);
        PaintAt(gameScreenSolveButtonLine1, i, t->gameScreenSolveButtonLine1Color);
        PaintAt(gameScreenSolveButtonLine2, i, t->gameScreenSolveButtonLine2Color);
        PaintAt(gameScreenSolveButtonGlare, i, t->gameScreenSolveButtonGlareColor);
        PaintAt(gameScreenSolveButtonIcon, i, t->gameScreenSolveButtonIconColor);
        PaintAt(gameScreenSolveButtonText, i, t->gameScreenSolveButtonTextColor);
    }
    for (std::size_t i = 0; i < gameScreenShareButtonBackground.size(); ++i) {
        PaintAt(gameScreenShareButtonBackground, i, t->gameScreenShareButtonBackgroundColor);
        PaintAt(gameScreenShareButtonLine1, i, t->gameScreenShareButtonLine1Color);
        PaintAt(gameScreenShareButtonLine2, i, t->gameScreenShareButtonLine2Color);
        PaintAt(gameScreenShareButtonGlare, i, t->gameScreenShareButtonGlareColor);
        PaintAt(gameScreenShareButtonIcon, i, t->gameScreenShareButtonIconColor);
        PaintAt(gameScreenShareButtonText, i, t->gameScreenShareButtonTextColor);
    }
}

} // namespace Morvane::Zandrel
