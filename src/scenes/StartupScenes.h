#pragma once

#include <string>
#include <string_view>

namespace Morvane::Platform {
class Engine;
class Scene;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The game's start: the title splash with the managers that live for the whole run, scene "Initial"
// where the game manager loads everything, and scene "Main".
inline constexpr std::string_view FirstSceneName = "PreStart";

void BuildPreStartScene(Platform::Scene& scene);
void BuildInitialScene(Platform::Scene& scene);
// The sound effects and then the main scene's own content.
void BuildMainSceneWithSound(Platform::Scene& scene);

// Registers the three scenes and names the first.
std::string RegisterStartupScenes(Platform::Engine& engine);

} // namespace Morvane::Zandrel
