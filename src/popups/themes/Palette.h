#pragma once

#include "popups/themes/ThemeManagerThemeItemScriptable.h"

#include <cstdint>
#include <glm/vec4.hpp>

// The look's colours, which the screens read as well as the kit that builds the looks (scenes/Kit.h).
namespace Morvane::Zandrel::Kit {

constexpr glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, alpha};
}

// A colour of the look, read from the active theme each time a look uses it; `fallback` serves while no
// theme is active (a look built on its own, in a test). Converts where a colour is expected. Without a
// field it is a fixed colour that no theme changes.
struct ThemeColor {
    glm::vec4 ThemeManagerThemeItemScriptable::*field = nullptr;
    glm::vec4 fallback{1.f};
    // Scales the theme colour's alpha: a wash or a dimmed text of that colour.
    float alpha = 1.f;
    constexpr ThemeColor(glm::vec4 ThemeManagerThemeItemScriptable::*slot, glm::vec4 shipped,
                         float share = 1.f)
        : field(slot), fallback(shipped), alpha(share) {}
    constexpr ThemeColor(glm::vec4 fixed) : fallback(fixed) {} // NOLINT: any colour serves where one is asked
    operator glm::vec4() const;                                // NOLINT: reads as the colour it names
    constexpr ThemeColor Faded(float share) const {
        return {field, {fallback.x, fallback.y, fallback.z, fallback.w * share}, alpha * share};
    }
};

// The look's colours. Every one follows the theme colour that carries it in the shipped theme, so a theme
// recolours the parts that no applier holds as well; parts that an applier holds take their own slot.
namespace Palette {
using Theme = ThemeManagerThemeItemScriptable;
inline constexpr ThemeColor Navy{&Theme::popUpWithFrameBodyTextColor, Hex(0x002a37)};
inline constexpr ThemeColor Teal{&Theme::overallBackgroundColor, Hex(0x12a5b0)};
inline constexpr ThemeColor Cream{&Theme::popUpWithFrameBackgroundColor, Hex(0xfffaf0)};
inline constexpr ThemeColor Orange{&Theme::letterTileBackgroundSelectedColor, Hex(0xf2762e)};
inline constexpr ThemeColor Gold{&Theme::wordTileBackgroundHintColor, Hex(0xffc93c)};
inline constexpr ThemeColor Green{&Theme::buttonPositiveBackgroundColor, Hex(0x3dbb6c)};
inline constexpr ThemeColor Violet{&Theme::buttonAdsBackgroundColor, Hex(0x7a5af8)};
inline constexpr ThemeColor White{&Theme::mainScreenLevelButtonTextColor, Hex(0xffffff)};
// Translucent navy for wells, tracks and dark rows on the teal ground.
inline constexpr ThemeColor Shade{&Theme::mainScreenSettingsButtonBackgroundColor, Hex(0x002a37, 0.28f)};
} // namespace Palette

} // namespace Morvane::Zandrel::Kit
