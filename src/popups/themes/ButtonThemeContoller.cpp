/*
 * Paints the parts of a button in the colours of the current theme. The button's style selects a
 * table of pointers to theme members, and each pointer is read from the theme and painted on the
 * matching image or text. OnEnable gives hook_ the remembered theme id and the repaint as a
 * callback; OnSetupColor does the painting and records the id, and a copied button starts without
 * one.
 */
#include "popups/themes/ButtonThemeContoller.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

namespace {

using T = ThemeManagerThemeItemScriptable;
using Field = ThemeManagerController::ColorField;

// One style's colours; a null field leaves that part as it is.
struct ButtonColors {
    // The tables below fill these by position and all seven have the same type, so two swapped
    // entries would compile and simply paint the wrong parts.
    Field background, line1, line2, glare, icon, text, textSecondary;
};

// The tables are static: they are built on the first call and live on, so the returned pointer
// stays valid. They hold no colours, only where to find them in a theme, so a change of theme
// needs no new table.
const ButtonColors* ColorsOf(ThemeManagerController::ThemeItem kind) {
    using K = ThemeManagerController::ThemeItem;
    // This style colours no second line and no text, so those three fields are null.
    static const ButtonColors closeBackRestart{&T::buttonBackCloseRestartBackgroundColor,
                                               &T::buttonBackCloseRestartLineColor,
                                               nullptr,
                                               &T::buttonBackCloseRestartGlareColor,
                                               &T::buttonBackCloseRestartIconColor,
                                               nullptr,
                                               nullptr};
    static const ButtonColors positive{&T::buttonPositiveBackgroundColor,
                                       &T::buttonPositiveLine1Color,
                                       &T::buttonPositiveLine2Color,
                                       &T::buttonPositiveGlareColor,
                                       &T::buttonPositiveIconColor,
                                       &T::buttonPositiveTextColor,
                                       nullptr};
    static const ButtonColors negative{&T::buttonNegativeBackgroundColor,
                                       &T::buttonNegativeLine1Color,
                                       &T::buttonNegativeLine2Color,
                                       &T::buttonNegativeGlareColor,
                                       &T::buttonNegativeIconColor,
                                       &T::buttonNegativeTextColor,
                                       nullptr};
    static const ButtonColors neutral{&T::buttonNeutralBackgroundColor,
                                      &T::buttonNeutralLine1Color,
                                      &T::buttonNeutralLine2Color,
                                      &T::buttonNeutralGlareColor,
                                      &T::buttonNeutralIconColor,
                                      &T::buttonNeutralTextColor,
                                      nullptr};
    static const ButtonColors ads{&T::buttonAdsBackgroundColor,
                                  &T::buttonAdsLine1Color,
                                  &T::buttonAdsLine2Color,
                                  &T::buttonAdsGlareColor,
                                  &T::buttonAdsIconColor,
                                  &T::buttonAdsTextColor,
                                  nullptr};
    // The only style that also colours the secondary text.
    static const ButtonColors price{&T::buttonPriceBackgroundColor,   &T::buttonPriceLine1Color,
                                    &T::buttonPriceLine2Color,        &T::buttonPriceGlareColor,
                                    &T::buttonPriceIconColor,         &T::buttonPriceTextColor,
                                    &T::buttonPriceTextSecondaryColor};
    switch (kind) {
    case K::ButtonCloseBackRestart:
        return &closeBackRestart;
    case K::ButtonPositive:
        return &positive;
    case K::ButtonNegative:
        return &negative;
    case K::ButtonNeutral:
        return &neutral;
    case K::ButtonAds:
        return &ads;
    case K::ButtonPrice:
        return &price;
    // A kind that is not one of the six button styles gets null, and OnSetupColor then paints
    // nothing.
    default:
        return nullptr;
    }
}

// A template because images and texts have different handle types. For a positive button's
// background, theme.*field reads theme.buttonPositiveBackgroundColor.
template <class H> void PaintField(const H& handle, const T& theme, Field field) {
    if (field) Paint(handle, theme.*field);
}

} // namespace

void ButtonThemeContoller::OnEnable() {
    hook_.OnEnable(activeThemeID, [this] { OnSetupColor(); });
}

void ButtonThemeContoller::OnSetupColor() {
    const T* theme = ThemeManagerController::Current();
    // With no current theme both the colours and the remembered id stay as they are.
    if (!theme) return;
    // Recorded before the style is looked up, so the id follows the theme even for a kind without
    // colours.
    activeThemeID = theme->themeID;
    const ButtonColors* colors = ColorsOf(buttonType);
    if (!colors) return;
    PaintField(buttonBackground, *theme, colors->background);
    PaintField(buttonLine1, *theme, colors->line1);
    PaintField(buttonLine2, *theme, colors->line2);
    PaintField(buttonGlare, *theme, colors->glare);
    PaintField(buttonIcon, *theme, colors->icon);
    PaintField(buttonText, *theme, colors->text);
    PaintField(buttonTextSecondary, *theme, colors->textSecondary);
}

void ButtonThemeContoller::RemapReferences(const Platform::CloneMap& map) {
    // The remembered id tells what was last painted by this component; a copy has painted nothing
    // yet.
    activeThemeID.clear();
    // The list holds the members' addresses, so the assignment changes the members themselves.
    // Without the mapping a copy could go on painting the parts of the button it was made from.
    // Texts need a loop of their own because their handle type differs.
    for (auto* image : {&buttonBackground, &buttonLine1, &buttonLine2, &buttonGlare, &buttonIcon})
        *image = map.Map(*image);
    for (auto* text : {&buttonText, &buttonTextSecondary})
        *text = map.Map(*text);
}

} // namespace Morvane::Zandrel
