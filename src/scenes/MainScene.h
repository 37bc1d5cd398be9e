#pragma once

namespace Morvane::Platform {
class Scene;
}

namespace Morvane::Zandrel {

// Builds scene "Main": the overall background with its two glows, every screen, popup and banner, the
// dimming background and curtain, the flying-coin template, the coin-balance holder and the screen
// controller that holds them.
void BuildMainScene(Platform::Scene& scene);

} // namespace Morvane::Zandrel
