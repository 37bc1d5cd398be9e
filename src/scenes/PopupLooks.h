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

// The "topModal" message banner under `parent`, at its top edge: over the top bar, or under it between the
// pots.
void BuildTopModal(Platform::Object& parent, bool overTheTopBar = true);

} // namespace Morvane::Zandrel
