#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// Screen "main" under `parent`, stretched over it: settings gear, title tiles, the carats ring, the play
// button, the hourly-puzzle pill and the more-games / invite pills. Returns the object carrying its
// UIScreenMain and PanelAnimation. The top right corner stays free for the coin pill.
Platform::Object& BuildMainScreen(Platform::Object& parent);

} // namespace Morvane::Zandrel
