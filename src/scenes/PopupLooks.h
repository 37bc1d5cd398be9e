#pragma once

namespace Morvane::Platform {
class Object;
class Scene;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The coin pill's layer: over the popups' curtain, so the balance reads while the store is open. A
// tutorial's dim takes it under with the rest of the screen.
inline constexpr int BalanceLayer = 9;

// The theme controller, once per run (it survives scene loads), with every theme of "Themes/" and the
// "zandrel" theme at start. Call it before anything in the scene reads a colour.
void BuildThemeManager(Platform::Scene& scene);

// Every popup of this step under `parent`, each stretched over it: "retry", "freeHint", "freeCoins" and
// "tutorial". They are built active and hide themselves when they start. The tutorial's copy of the home
// screen's hourly pill reads its caption from the main screen under `screens`, when there is one.
void BuildPopups(Platform::Object& parent, Platform::Object* screens = nullptr);

// The "topModal" message banner under `parent`, its top edge `top` units under the parent's, between the
// pots: by default just under the game screen's top bar (the back button and the title, 40 + 130 units),
// so it hides neither.
void BuildTopModal(Platform::Object& parent, float top = 180.f);

// The notice strip, in the top banner's place and look, that tells the player what the device could not do
// (a link that nothing opens) over any screen, the home screen too. Taps pass through it. While the
// settings menu under `screens` is open it stands under the menu's card.
void BuildNoticeModal(Platform::Object& parent, const Platform::Object* screens = nullptr);

} // namespace Morvane::Zandrel
