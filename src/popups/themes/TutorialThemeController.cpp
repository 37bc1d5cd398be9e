/*
 * Paints a tutorial panel from the active theme, with an extra step that turns the panel's style
 * into a set of theme fields. The hook or Start triggers OnSetupColor, ColorsOf picks the set, and
 * PaintPanel is handed the theme, that set and the panel's graphics. For cloned panels
 * RemapReferences passes the handles through the clone map and resets the remembered theme.
 */
#include "popups/themes/TutorialThemeController.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/PanelColors.h"

namespace Morvane::Zandrel {

namespace {

using T = ThemeManagerThemeItemScriptable;
// The sets hold member pointers, not colours, so one static copy serves whichever theme is active.
const PanelColors* ColorsOf(ThemeManagerController::ThemeItem kind) {
    using K = ThemeManagerController::ThemeItem;
    static const PanelColors normal{&T::tutorialNormalBackgroundColor,     &T::tutorialNormalGradientTopColor,
                                    &T::tutorialNormalGradientBottomColor, &T::tutorialNormalLine1Color,
                                    &T::tutorialNormalLine2Color,          &T::tutorialNormalTitleTextColor,
                                    &T::tutorialNormalBodyTextColor};
    static const PanelColors powerUp{
        &T::tutorialPowerUpBackgroundColor,     &T::tutorialPowerUpGradientTopColor,
        &T::tutorialPowerUpGradientBottomColor, &T::tutorialPowerUpLine1Color,
        &T::tutorialPowerUpLine2Color,          &T::tutorialPowerUpTitleTextColor,
        &T::tutorialPowerUpBodyTextColor};
    switch (kind) {
    case K::TutorialNormal:
        return &normal;
    case K::TutorialPowerUp:
        return &powerUp;
    default:
        return nullptr;
    }
}

} // namespace

void TutorialThemeController::OnEnable() {
    hook_.OnEnable(activeThemeID, [this] { OnSetupColor(); });
}

void TutorialThemeController::OnSetupColor() {
    const T* theme = ThemeManagerController::Current();
    if (!theme) return;
    activeThemeID = theme->themeID;
    // Painted before the style lookup, so a kind without a set still gets its curtain.
    Paint(tutorialBackgroundCurtain, theme->tutorialBackgroundCurtainColor);
    const PanelColors* colors = ColorsOf(tutorialType);
    if (!colors) return;
    PaintPanel(*theme, *colors,
               PanelParts<decltype(tutorialBodyText)>{tutorialBackground, tutorialGradientTop,
                                                      tutorialGradientBottom, tutorialLine1, tutorialLine2,
                                                      tutorialTitleText, tutorialBodyText});
}

void TutorialThemeController::RemapReferences(const Platform::CloneMap& map) {
    // A copy carries the original's id but no listener. An empty id differs from any non-empty
    // theme id, so the first enabling paints instead of only connecting.
    activeThemeID.clear();
    for (auto* image : {&tutorialBackground, &tutorialGradientTop, &tutorialGradientBottom,
                        &tutorialBackgroundCurtain, &tutorialLine1, &tutorialLine2})
        *image = map.Map(*image);
    tutorialTitleText = map.Map(tutorialTitleText);
    tutorialBodyText = map.Map(tutorialBodyText);
}

} // namespace Morvane::Zandrel
