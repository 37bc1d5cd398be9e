#pragma once

#include "platform/scene/Handle.h"

#include <vector>

namespace Morvane::Platform {
class Button;
class Object;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class GameScreenThemeManager;

// The answer grid's place, from the game screen's top edge: under the pots and the hidden-coins count, so
// its rows may run under them from side to side. Its widest row keeps `GameGridTabClear` from the left edge,
// where the side panel's tab and its "!" badge stand beside it with a clear gap, and `GameGridSideGap` from
// the right.
inline constexpr float GameGridTop = 376.f;
inline constexpr float GameGridHeight = 300.f;
inline constexpr float GameGridTabClear = 150.f;
inline constexpr float GameGridSideGap = 40.f;
// Where the pots show on a tall phone, the answer slots stand no higher than this under the screen's top
// edge, and the board moves down with them: a pot's tutorial bubble of three lines fits between the pot's
// ring and the slots.
inline constexpr float GameGridTallTop = 700.f;

// Screen "game" under `parent`: top bar (back buttons, level title), the line under it with the two pot
// places, the answer grid, the letter board, the power-up row and the restart button, the tutorial bubble
// and hand, the encouragement text and the input catcher. Returns the screen's object, which carries its
// UIScreenGame and PanelAnimation.
Platform::Object& BuildGameScreen(Platform::Object& parent);

// The praise over the board after a good word, centred `y` above the screen's middle, and the burst of gold
// sparks behind it; both start hidden. The main and the timed game screen share it.
struct Encouragement {
    Platform::UIText& text;
    Platform::ParticleSystem& burst;
};
Encouragement BuildEncouragement(Platform::Object& screen, float y);

// Hands a power-up face's layers ("Base", "Lip", "Shade", "Glare") and its "Icon" to the power-up group of a
// game-screen theme, as one more entry of the group.
void ThemePowerUpFace(Platform::Object& face, GameScreenThemeManager& theme);
// A round face (its image and its "Icon") as one more entry of a game-screen group.
void ThemeRound(Platform::Object& face, std::vector<Platform::Handle<Platform::UIImage>>& background,
                std::vector<Platform::Handle<Platform::UIImage>>& icon);

// The solve offer at the power-up row's right end, where it stands centred `SolveButtonCentre` units left
// of the row's right edge: a violet tile as tall as the power-ups with the video mark over "Solve", as the
// other rewarded buttons wear them, so it does not read as a fourth power-up. While it shows, power-ups that
// would come within `SolveGap` units of it (all three, with the wand's count badge) move just that far
// towards the restart button, so its tutorial ring keeps the usual margin from the screen's edge; fewer stay
// centred on the axis. Its face, icon and caption join the
// theme's solve group. The game screen and the auto-solve tutorial's lit copy are built alike.
inline constexpr float RestartButtonEdge = 40.f; // the restart button's place from the row's left edge
inline constexpr float SolveButtonWidth = 244.f;
inline constexpr float SolveButtonHeight = 150.f;
inline constexpr float SolveButtonCentre = 66.f + SolveButtonWidth / 2.f;
inline constexpr float SolveGap = 28.f;
Platform::Button& SolveFace(Platform::Object& holder, GameScreenThemeManager& theme);

// A round kit button coloured by the theme as a back, close or restart button: face and icon.
Platform::Button& BackStyled(Platform::Button& button);
// The same for a face that is no button: its image and its "Icon".
void BackStyled(Platform::Object& face);

} // namespace Morvane::Zandrel
