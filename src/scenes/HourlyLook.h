#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// Screen "hourly" under `parent`, stretched over it: rays and the coin pile with its amount, the puzzle's
// title, the day card (bar through the hourly pack with each puzzle's coins), the countdown to the next
// puzzle and the double / continue buttons. The day card's show animation starts the chain; the screen's
// hide animation ends it. Returns the object carrying its UIScreenHourlyCompleteOverlay and PanelAnimation.
Platform::Object& BuildHourlyCompleteScreen(Platform::Object& parent);

// The main screen's hourly-puzzle button under `parent` (a cream pill with the clock, the title or the
// countdown, and the video mark of early play). Returns the button's object; place it afterwards.
Platform::Object& BuildHourlyPuzzleButton(Platform::Object& parent);

} // namespace Morvane::Zandrel
