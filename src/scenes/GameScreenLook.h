#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// Screen "game" under `parent`: top bar (back buttons, level title), the line under it with the two pot
// places, the answer grid, the letter board, the power-up row and the restart button, the tutorial bubble
// and hand, the encouragement text and the input catcher. Returns the screen's object, which carries its
// UIScreenGame and PanelAnimation.
Platform::Object& BuildGameScreen(Platform::Object& parent);

} // namespace Morvane::Zandrel
