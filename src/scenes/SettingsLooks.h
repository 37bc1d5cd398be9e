#pragma once

namespace Morvane::Platform {
class Button;
class Object;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class MainScreenThemeManager;
class SettingsMenu;

// The settings menu under `parent` (a screen), stretched over it: the panel that slides in from the left
// below the gear, and the language panel that rises from the bottom edge.
SettingsMenu& BuildSettingsMenu(Platform::Object& parent, MainScreenThemeManager& theme);

// Makes `gear` open and close the menu and turn with it (its icon is the first image below it).
void BindSettingsGear(SettingsMenu& menu, Platform::Button& gear);

// The "rate" and "support" popups under `parent`, each stretched over it; built active, they hide
// themselves when they start.
void BuildRateAndSupportPopups(Platform::Object& parent);

} // namespace Morvane::Zandrel
