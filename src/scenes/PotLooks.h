#pragma once

#include "game/GameManager.h"

namespace Morvane::Platform {
class Object;
class Scrollbar;
class UIImage;
class UIText;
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

// What the pots show on the board, built over their place: the pot buttons carry it, and a tutorial's lit
// copy of a pot is built the same way, so its parts match the real one's by name.
struct WordPotFace {
    Platform::Scrollbar& level; // the jar's gold
    Platform::UIText& count;    // on its badge
};
WordPotFace BuildWordPotFace(Platform::Object& place);
// The hidden-coins pot's art stands in its place's 130 square; its count hangs just under the coins' foot,
// so the two read as one, the count's holder ending this far under the place.
inline constexpr float HiddenCoinsCountFoot = 20.f;
struct HiddenCoinsPotFace {
    Platform::Object& empty;
    Platform::Object& full;
    Platform::Scrollbar& bar;
    Platform::UIText& amount;
};
HiddenCoinsPotFace BuildHiddenCoinsPotFace(Platform::Object& place);

// The game screen's word pot and hidden-coins pot, each filling its place (the place is the button); a tap
// opens its popup.
BoardWordPotButton& BuildWordPotButton(Platform::Object& place);
BoardHiddenCoinPotButton& BuildHiddenCoinsPotButton(Platform::Object& place);

// Popups "pot" and "hiddencoins" under `parent`, each stretched over it, tied to the pot buttons found under
// `screens` (build the game screen first). Built active; they hide themselves when they start.
void BuildPotPopups(Platform::Object& parent, Platform::Object& screens);

} // namespace Morvane::Zandrel
