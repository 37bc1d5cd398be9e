/*
 * Keeps one function pointer that is asked for colours on each call; unset, it yields no theme.
 */
#include "economy/store/ui/StoreColors.h"

namespace Morvane::Zandrel {

namespace {
StoreColors::ThemeSource themeSource = nullptr;
}

void StoreColors::SetThemeSource(ThemeSource source) {
    themeSource = source;
}

std::optional<StoreColors> StoreColors::Active() {
    return themeSource ? themeSource() : std::nullopt;
}

} // namespace Morvane::Zandrel
