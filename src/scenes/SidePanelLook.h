#pragma once

namespace Morvane::Platform {
class Object;
class UIImage;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class GameScreenThemeManager;
class SideModal;

// The side panel's tab as it shows at the screen's left edge, 120 x 170 under `parent` (place it): its card
// back, the arrow and the "!" badge, hidden. The theme takes the back, its line and the arrow.
struct SideTabLook {
    Platform::Object& tab;
    Platform::UIImage& arrow;
    Platform::Object& badge;
};
SideTabLook BuildSideTabLook(Platform::Object& parent, GameScreenThemeManager& theme);

// The side panel on the game screen found under `screens`: a tab with an arrow at the left edge, beside
// the answer grid, that slides out the hourly-puzzle, reward and tournament buttons. It is built inactive
// (the game screen switches it on) and handed to the game screen as its `sideModal`. Returns null when
// there is no game screen under `screens`.
SideModal* BuildSidePanel(Platform::Object& screens);

} // namespace Morvane::Zandrel
