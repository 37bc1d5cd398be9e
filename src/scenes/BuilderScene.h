#pragma once

namespace Morvane::Platform {
class Scene;
}

namespace Morvane::Zandrel {

// Scene "Builder": the main scene with the developer's panel over it, for store screenshots: the screenshot
// level builder's four fields and two operations, and the theme tools. Nothing in the game opens it.
void BuildBuilderScene(Platform::Scene& scene);

} // namespace Morvane::Zandrel
