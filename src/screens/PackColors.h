#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

namespace Morvane::Platform {
class Graphic;
}

namespace Morvane::Zandrel::PackColors {

// A pack colour text "r_g_b" (0 to 255 each) as 0..1 components; none unless it has three readable parts.
std::optional<glm::vec3> Parse(std::string_view text);
// Recolours the graphic, keeping its alpha.
void Tint(Platform::Graphic& graphic, glm::vec3 color);

} // namespace Morvane::Zandrel::PackColors
