#pragma once

#include <glm/vec4.hpp>
#include <optional>

namespace Morvane::Zandrel {

// The active theme's colours that the store's rows and texts take. The theme controller above the store
// names where they come from; none while no theme is active.
struct StoreColors {
    glm::vec4 text{};   // the framed popups' body text
    glm::vec4 card{};   // the framed popups' ground
    glm::vec4 gold{};   // the hint tiles' gold
    glm::vec4 ground{}; // the overall background

    using ThemeSource = std::optional<StoreColors> (*)();
    static void SetThemeSource(ThemeSource source);
    static std::optional<StoreColors> Active();
};

} // namespace Morvane::Zandrel
