/*
 * Paints a completion screen from one of two sets of theme colours. ColorsOf turns screenType into
 * a table of pointers to members of the theme, and OnSetupColor reads the active theme through
 * that table, so a single run of Paint calls serves both styles. The tables name slots and hold no
 * colours, which is why they can stay constant while the active theme changes.
 */
#include "popups/themes/LevelCompleteScreenThemeManager.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

namespace {

using T = ThemeManagerThemeItemScriptable;
using Field = ThemeManagerController::ColorField;

// One style's slots as pointers to members. The fields share one type and the tables below fill
// them by position, so a new field must go at the same place here and in both tables; two swapped
// entries would still compile and paint the wrong parts.
struct CompleteColors {
    Field levelText;
    Field completeText;
    Field carats;
    Field reward;
    Field pot;
    Field separatorIcon;
    Field sliderLine1;
    Field sliderLine2;
    Field sliderEmptyBackground;
    Field sliderEmptyGlare;
    Field sliderFullBackground;
    Field sliderFullGlare;
};

// Gives the table for a completion style, or null for a ThemeItem that has none. The tables are
// function statics, so the pointer stays valid after the return.
const CompleteColors* ColorsOf(ThemeManagerController::ThemeItem kind) {
    static const CompleteColors level{&T::levelCompleteScreenLevelTextColor,
                                      &T::levelCompleteScreenCompleteTextColor,
                                      &T::levelCompleteScreenCaratsTextColor,
                                      &T::levelCompleteScreenRewardTextColor,
                                      &T::levelCompleteScreenPotTextColor,
                                      &T::levelCompleteScreenSeparatorIconColor,
                                      &T::levelCompleteScreenSliderLine1Color,
                                      &T::levelCompleteScreenSliderLine2Color,
                                      &T::levelCompleteScreenSliderEmptyBackgroundColor,
                                      &T::levelCompleteScreenSliderEmptyGlareColor,
                                      &T::levelCompleteScreenSliderFullBackgroundColor,
                                      &T::levelCompleteScreenSliderFullGlareColor};
    static const CompleteColors hourly{&T::hourlyCompleteScreenLevelTextColor,
                                       &T::hourlyCompleteScreenCompleteTextColor,
                                       &T::hourlyCompleteScreenCaratsTextColor,
                                       &T::hourlyCompleteScreenRewardTextColor,
                                       &T::hourlyCompleteScreenPotTextColor,
                                       &T::hourlyCompleteScreenSeparatorIconColor,
                                       &T::hourlyCompleteScreenSliderLine1Color,
                                       &T::hourlyCompleteScreenSliderLine2Color,
                                       &T::hourlyCompleteScreenSliderEmptyBackgroundColor,
                                       &T::hourlyCompleteScreenSliderEmptyGlareColor,
                                       &T::hourlyCompleteScreenSliderFullBackgroundColor,
                                       &T::hourlyCompleteScreenSliderFullGlareColor};
    switch (kind) {
    case ThemeManagerController::ThemeItem::LevelCompleteScreen:
        return &level;
    case ThemeManagerController::ThemeItem::HourlyCompleteScreen:
        return &hourly;
    default:
        return nullptr;
    }
}

} // namespace

void LevelCompleteScreenThemeManager::OnEnable() {
    // Unlike the others it colours itself again while its id is "", whatever the active theme's id.
    hook_.OnEnable(
        activeThemeID, [this] { OnSetupColor(); }, true);
}

void LevelCompleteScreenThemeManager::OnSetupColor() {
    const T* t = ThemeManagerController::Current();
    if (!t) return;
    // Set before the style is looked up, so a screenType without a table still records the theme's
    // id although nothing gets painted.
    activeThemeID = t->themeID;
    const CompleteColors* colors = ColorsOf(screenType);
    if (!colors) return;
    // Reads as t->*(colors->levelText): the inner arrow binds first and fetches the slot, then ->*
    // reads that colour from the theme. With HourlyCompleteScreen this gives
    // t->hourlyCompleteScreenLevelTextColor.
    Paint(screenCompleteScreenLevelText, t->*colors->levelText);
    Paint(screenCompleteScreenCompleteText, t->*colors->completeText);
    // Carats, rewards, pots and separators are lists, and one colour goes to the whole list.
    Paint(screenCompleteScreenCarats, t->*colors->carats);
    Paint(screenCompleteScreenReward, t->*colors->reward);
    Paint(screenCompleteScreenPot, t->*colors->pot);
    Paint(screenCompleteScreenSeparatorIcon, t->*colors->separatorIcon);
    Paint(screenCompleteScreenSliderLine1, t->*colors->sliderLine1);
    Paint(screenCompleteScreenSliderLine2, t->*colors->sliderLine2);
    Paint(screenCompleteScreenSliderEmptyBackground, t->*colors->sliderEmptyBackground);
    Paint(screenCompleteScreenSliderEmptyGlare, t->*colors->sliderEmptyGlare);
    Paint(screenCompleteScreenSliderFullBackground, t->*colors->sliderFullBackground);
    Paint(screenCompleteScreenSliderFullGlare, t->*colors->sliderFullGlare);
}

} // namespace Morvane::Zandrel
