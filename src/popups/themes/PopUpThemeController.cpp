/*
 * Paints a popup panel in one of three styles. ColorsOf maps popUpType to seven theme slots, and
 * OnSetupColor pairs these with the panel's parts and hands both to PaintPanel. For clones,
 * RemapReferences replaces the handles through the clone map.
 */
#include "popups/themes/PopUpThemeController.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/PanelColors.h"

namespace Morvane::Zandrel {

namespace {

using T = ThemeManagerThemeItemScriptable;
const PanelColors* ColorsOf(ThemeManagerController::ThemeItem kind) {
    using K = ThemeManagerController::ThemeItem;
    // Filled by position in the order of PanelColors: background, gradient top and bottom, the two
    // lines, title, body. A swap would still compile, since the slots share one type.
    static const PanelColors daily{&T::popUpDailyBackgroundColor,     &T::popUpDailyGradientTopColor,
                                   &T::popUpDailyGradientBottomColor, &T::popUpDailyLine1Color,
                                   &T::popUpDailyLine2Color,          &T::popUpDailyTitleTextColor,
                                   &T::popUpDailyBodyTextColor};
    static const PanelColors withFrame{
        &T::popUpWithFrameBackgroundColor,     &T::popUpWithFrameGradientTopColor,
        &T::popUpWithFrameGradientBottomColor, &T::popUpWithFrameLine1Color,
        &T::popUpWithFrameLine2Color,          &T::popUpWithFrameTitleTextColor,
        &T::popUpWithFrameBodyTextColor};
    static const PanelColors withoutFrame{
        &T::popUpWithoutFrameBackgroundColor,     &T::popUpWithoutFrameGradientTopColor,
        &T::popUpWithoutFrameGradientBottomColor, &T::popUpWithoutFrameLine1Color,
        &T::popUpWithoutFrameLine2Color,          &T::popUpWithoutFrameTitleTextColor,
        &T::popUpWithoutFrameBodyTextColor};
    switch (kind) {
    case K::PopUpDaily:
        return &daily;
    case K::PopUpWithFrame:
        return &withFrame;
    case K::PopUpWithoutFrame:
        return &withoutFrame;
    default:
        return nullptr;
    }
}

} // namespace

void PopUpThemeController::OnEnable() {
    hook_.OnEnable(activeThemeID, [this] { OnSetupColor(); });
}

void PopUpThemeController::OnSetupColor() {
    const T* theme = ThemeManagerController::Current();
    if (!theme) return;
    // Noted even when the style has no table and nothing is painted.
    activeThemeID = theme->themeID;
    const PanelColors* colors = ColorsOf(popUpType);
    if (!colors) return;
    // PanelParts holds references, not copies, so it suits a temporary that ends with this call.
    // Body is the list type here, which gives the body texts one colour.
    PaintPanel(*theme, *colors,
               PanelParts<decltype(popUpBodyText)>{popUpBackground, popUpGradientTop, popUpGradientBottom,
                                                   popUpLine1, popUpLine2, popUpTitleText, popUpBodyText});
}

void PopUpThemeController::RemapReferences(const Platform::CloneMap& map) {
    // Drops the id held so far; the next OnSetupColor with an active theme writes a new one.
    activeThemeID.clear();
    // Goes over pointers so that the mapped handle lands in the member itself. The curtain is
    // mapped too, although OnSetupColor leaves it unpainted.
    for (auto* image : {&backgroundCurtainColor, &popUpBackground, &popUpGradientTop, &popUpGradientBottom,
                        &popUpLine1, &popUpLine2})
        *image = map.Map(*image);
    popUpTitleText = map.Map(popUpTitleText);
    for (auto& text : popUpBodyText)
        text = map.Map(text);
}

} // namespace Morvane::Zandrel
