#pragma once

#include "platform/scene/Geometry.h"

#include <optional>

namespace Morvane::Platform {

// The part of the window not covered by notches and rounded corners, in window pixels from the
// bottom-left corner. A desktop window has none, so it is the whole window unless the host sets one.
// Likewise a desktop types on its own keyboard: an on-screen one is there only where the device says so
// or the host sets one.
class Screen {
public:
    static RectF SafeArea();
    static void SetSafeArea(std::optional<RectF> area);
    static bool HasScreenKeyboard();
    static void SetScreenKeyboard(std::optional<bool> present);
};

} // namespace Morvane::Platform
