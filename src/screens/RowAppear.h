#pragma once

#include "scenes/Kit.h"

#include <glm/vec4.hpp>

namespace Morvane::Platform {
class Component;
}

namespace Morvane::Zandrel {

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

} // namespace Morvane::Zandrel
