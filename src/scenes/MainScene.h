#pragma once

namespace Morvane::Platform {
class Object;
class Scene;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Builds scene "Main": the overall background with its two glows, every screen, popup and banner, the
// dimming background and curtain, the flying-coin template, the coin-balance holder and the screen
// controller that holds them.
void BuildMainScene(Platform::Scene& scene);

class UIScreenController;

// Parts the main and the timed scene share, built in this order under the scene's root: the overall ground
// with its two glows; a layer of screens, popups or modals, kept out of notches and rounded corners; the
// dimming ground with its glows and the curtain over it, both waiting inactive until a popup or a
// completion screen takes them. The controller is handed each part it paints from the theme.
void BuildGlobalGround(Platform::Object& root, UIScreenController& controller);
Platform::Object& BuildSafeLayer(Platform::Object& root, const char* name);
void BuildDimmingGrounds(Platform::Object& root, UIScreenController& controller);

} // namespace Morvane::Zandrel
