#pragma once

#include "platform/scene/Handle.h"
#include "popups/themes/Palette.h"

#include <glm/vec4.hpp>
#include <type_traits>

namespace Morvane::Platform {
class Component;
class Object;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class ThemeManagerThemeItemScriptable;

// A list row pops in: scale 0, shown, scale 1 in 0.2 s after its delay, then the appear sound if asked.
void RowAppear(Platform::Component& row, float delay, bool playSound);

// The list rows' colours while no theme is active.
namespace RowColors {
inline constexpr glm::vec4 Blue() {
    return Kit::Hex(0x002a37);
} // the game's navy, opaque
inline constexpr glm::vec4 CreamLip = Kit::Hex(0xe9dcc4);
inline constexpr glm::vec4 ShadeLip = Kit::Hex(0x002a37, 0.35f);
inline constexpr glm::vec4 Glare = Kit::Hex(0xffffff, 0.6f);
inline constexpr glm::vec4 NoGlare = Kit::Hex(0xffffff, 0.f);
inline constexpr glm::vec4 Faded = Kit::Hex(0xffffff, 0.7f);
} // namespace RowColors

// What the list rows share in dressing themselves: each part may be missing from a row's look.
namespace RowLook {

using ColorField = glm::vec4 ThemeManagerThemeItemScriptable::*;

// The active theme's colour of `field`, or the fallback.
glm::vec4 ThemeColor(ColorField field, glm::vec4 fallback);
void Paint(const Platform::Handle<Platform::UIImage>& image, glm::vec4 color);
void Paint(const Platform::Handle<Platform::UIText>& text, glm::vec4 color);
// Shows or hides an object, or the object of a component.
template <class T> void SetShown(const Platform::Handle<T>& handle, bool shown) {
    if (T* target = handle.Get()) {
        if constexpr (std::is_same_v<T, Platform::Object>)
            target->SetActive(shown);
        else
            target->GetObject().SetActive(shown);
    }
}

// A row button's four layers, and the theme's fields for them in one state.
struct ButtonLayers {
    const Platform::Handle<Platform::UIImage>&background, &line1, &line2, &glare;
};
struct ButtonFields {
    ColorField background, line1, line2, glare;
};
// Paints the layers from the theme; where it names no colour, a playable row is cream and a locked one
// the translucent shade.
void PaintButton(const ButtonLayers& layers, const ButtonFields& fields, bool locked);

} // namespace RowLook

} // namespace Morvane::Zandrel
