#pragma once

#include "game/GameManager.h"

namespace Morvane::Platform {
class Object;
class UIImage;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class BoardHiddenCoinPotButton;
class BoardPowerUpButton;
class BoardWordPotButton;

// The three power-up buttons of the game screen's row, one in each "PowerUpButton" place under the row's
// "HintHolder", "HintBoardHolder" and "HintWordHolder".
void BuildPowerUpButtons(Platform::Object& row);
// A power-up button's square face filling `face`: the layers "Base" (returned; it takes the presses), "Lip",
// "Shade" and "Glare", which the game screen's theme colours.
Platform::UIImage& PowerUpSquare(Platform::Object& face);
// One power-up button filling `place`.
BoardPowerUpButton& BuildPowerUpButton(Platform::Object& place, GameManager::PowerUpType type);

// The game screen's word pot and hidden-coins pot, each filling its place (the place is the button); a tap
// opens its popup.
BoardWordPotButton& BuildWordPotButton(Platform::Object& place);
BoardHiddenCoinPotButton& BuildHiddenCoinsPotButton(Platform::Object& place);

// Popups "pot" and "hiddencoins" under `parent`, each stretched over it, tied to the pot buttons found under
// `screens` (build the game screen first). Built active; they hide themselves when they start.
void BuildPotPopups(Platform::Object& parent, Platform::Object& screens);

} // namespace Morvane::Zandrel
