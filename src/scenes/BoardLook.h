#pragma once

namespace Morvane::Platform {
class Object;
}

namespace Morvane::Zandrel {

class LetterBoard;
class WordGrid;

// A letter tile's face, over its lip, as a share of the tile's side (the tile's art: 168 high, a lip of 14).
inline constexpr float TileFaceHeight = 154.f / 168.f;

// The letter board filling `parent`: its tile template (cream tile with lip, glare, navy letter, coin mark),
// the trace line under the tiles and the grid of cells. Returns the board component; the game screen
// calls Initialize, Setup and StartAnimation.
LetterBoard& BuildLetterBoard(Platform::Object& parent);

// The answer grid filling `parent`: the slot template (small translucent tile with its letter and a
// burst) and the rows' container. Returns the grid component.
WordGrid& BuildWordGrid(Platform::Object& parent);

} // namespace Morvane::Zandrel
