/*
 * Reads colour text into a vector and recolours graphics with it, the alpha channel staying out of
 * both steps.
 */
#include "screens/PackColors.h"

#include "platform/scene/Graphic.h"

#include <charconv>
#include <vector>

namespace Morvane::Zandrel::PackColors {

std::optional<glm::vec3> Parse(std::string_view text) {
    std::vector<float> parts;
    while (true) {
        const auto cut = text.find('_');
        const std::string_view part = text.substr(0, cut);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it can't use, so the end check rejects "12a"; a
        // trailing "_" fails as an empty part.
        if (error != std::errc() || end != part.data() + part.size() || part.empty()) return std::nullopt;
        parts.push_back(static_cast<float>(value) / 255.f);
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    // Parts past the third must still parse but are dropped: "255_0_51_9" gives 1, 0, 0.2.
    if (parts.size() < 3) return std::nullopt;
    return glm::vec3{parts[0], parts[1], parts[2]};
}

void Tint(Platform::Graphic& graphic, glm::vec3 color) {
    graphic.color = {color, graphic.color.a};
}

} // namespace Morvane::Zandrel::PackColors
