#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

class SideModal;

// The side panel on the game screen found under `screens`: a tab with an arrow at the left edge, beside
// the answer grid, that slides out the hourly-puzzle, reward and tournament buttons. It is built inactive
// (the game screen switches it on) and handed to the game screen as its `sideModal`. Returns null when
// there is no game screen under `screens`.
SideModal* BuildSidePanel(Platform::Object& screens);

} // namespace Morvane::Zandrel
