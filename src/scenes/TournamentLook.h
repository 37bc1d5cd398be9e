#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

// Screen "tournament" under `parent`, stretched over it: back button and title, the header card (running:
// place and time left with a play button; over: title, place, score and prize with claim or start) and
// the scrolled standings. Returns the object carrying its UIScreenTournament and PanelAnimation. The top
// right corner stays free for the coin pill.
Platform::Object& BuildTournamentScreen(Platform::Object& parent);

} // namespace Morvane::Zandrel
