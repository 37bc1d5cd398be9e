#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// Screen "complete" under `parent`, stretched over it: rays, the level title, the pack gem and bar, the
// carats and bonus-words cards, the reward centre with its choice, the jewels panel and the double /
// continue buttons. Its show animation starts the chain. Returns the object carrying its
// UIScreenCompleteOverlay and PanelAnimation.
Platform::Object& BuildCompleteScreen(Platform::Object& parent);

} // namespace Morvane::Zandrel
