#pragma once

#include <glm/vec2.hpp>

namespace Morvane::Platform {
class Button;
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class MainScreenThemeManager;

// Screen "main" under `parent`, stretched over it: settings gear, title tiles, the carats ring, the play
// button, the hourly-puzzle pill and the more-games / invite pills. Returns the object carrying its
// UIScreenMain and PanelAnimation. The top right corner stays free for the coin pill.
Platform::Object& BuildMainScreen(Platform::Object& parent);

// The room the home screen's title tiles keep under the trophy's time-left strip, and over the carats ring.
inline constexpr float TitleGap = 24.f;
// The home screen's `title` steps down to stay `gap` under `piece` while it shows (a tutorial's bubble
// beside the trophy).
void TitleStaysUnder(Platform::Object& title, Platform::Object& piece, float gap);

// The home screen's trophy button under the coin pill with its time-left strip, as the home screen shows it
// under `parent`; the theme takes its disc, icon and strip text.
// Its top right corner, from the screen's: 40 units clear of the coin pill's sale countdown, and far enough
// in that its time-left strip ends where the coin pill does, at the screen's 40-unit margin (the lit ring a
// tutorial draws round it ends inside that too).
inline constexpr glm::vec2 TournamentButtonCorner{-70.f, -210.f};
// Its time-left strip, wider than the button and centred under it.
inline constexpr float TournamentStripWidth = 170.f;
// The navy share of its time-left strip, a wash on the screen's ground.
inline constexpr float StripWash = 0.55f;
struct TournamentButtonLook {
    Platform::Button& button;
    Platform::UIText& timer;
};
TournamentButtonLook BuildTournamentButtonLook(Platform::Object& parent, MainScreenThemeManager& theme);

} // namespace Morvane::Zandrel
