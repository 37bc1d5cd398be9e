/*
 * Turns a ThemeColor into a plain colour at the moment it is read.
 */
#include "popups/themes/Palette.h"

#include "popups/themes/ThemeManagerController.h"

namespace Morvane::Zandrel::Kit {

ThemeColor::operator glm::vec4() const {
    // The fallback goes out unscaled, as Faded has already put its share into that alpha: 0.28
    // faded by 0.5 is 0.14.
    if (!field || !ThemeManagerController::Current()) return fallback;
    glm::vec4 color = ThemeManagerController::Color(field, fallback);
    color.a *= alpha;
    return color;
}

} // namespace Morvane::Zandrel::Kit
