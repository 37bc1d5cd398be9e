/*
 * Decides at an applier's enabling whether to run its setup callback and whether to listen for
 * theme changes.
 */
#include "popups/themes/ThemeApplier.h"

#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel {

void ThemeApplierHook::OnEnable(const std::string& appliedID, const std::function<void()>& setup,
                                bool evenWhenUnset) {
    ThemeManagerThemeItemScriptable* theme = ThemeManagerController::Current();
    if (!theme) return;
    // Worked out before setup runs, because setup may overwrite the string appliedID refers to.
    const bool stale = appliedID != theme->themeID || (evenWhenUnset && appliedID.empty());
    if (!stale && !connections_.empty()) return;
    if (stale) setup();
    connections_.push_back(ThemeManagerController::Instance()->OnThemeChanged.Connect(setup));
}

} // namespace Morvane::Zandrel
