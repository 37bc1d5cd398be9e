#pragma once

#include "puzzle/model/BoardState.h"
#include "puzzle/model/Gravity.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Zandrel::BoardRules {

// The rules of a board on plain state: which cells neighbour, where the tiles go when found ones leave, and
// whether a word can still be traced. The generator, the checker and the letter board all ask here, so they
// never disagree. Cells are numbered as every per-cell array is: row by row from the top, each row from the
// left, `side` cells a row.

using TileState = BoardState::TileState;

// A board's cells as the rules see them: NotUsed holds no tile, Found a tile of a found word (it stays
// until the fall takes it out of the way), UsedButNotFound a tile in play.
struct Cells {
    int side = 0;
    std::vector<TileState> states;
    std::vector<char16_t> letters;
};

// The eight steps to the cells around one, first coordinate major. In (row, column) the neighbours come in
// cell order; in the generator's (x, y) this is the order its draws index.
inline constexpr std::array<std::pair<int, int>, 8> NeighbourOffsets{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

// One of the eight cells around, diagonals included; never the cell itself. There is no wrap-around.
constexpr bool AreNeighbours(int column1, int row1, int column2, int row2) {
    return std::max(std::abs(column1 - column2), std::abs(row1 - row2)) == 1;
}
constexpr bool AreNeighbourCells(int cell1, int cell2, int side) {
    return AreNeighbours(cell1 % side, cell1 / side, cell2 % side, cell2 / side);
}

struct TileMove {
    int from = 0;
    int to = 0;
    bool operator==(const TileMove&) const = default;
};

// Where the tiles go once the found ones give way, toward the gravity side: along each line toward that
// side the tiles in play pack against it in their order, and the found tiles end beyond them. Cells without
// a tile are passed over and stay empty; without gravity, or when the cells fill no whole rows, nothing
// moves. Each tile whose cell changes has one move, and the moves are meant to be applied together.
std::vector<TileMove> Fall(const Cells& cells, Gravity gravity);

// The entry at each move's `from` ends at its `to`; a per-cell array of any kind follows its tiles.
template <typename T> void ApplyMoves(std::vector<T>& perCell, const std::vector<TileMove>& moves) {
    const std::vector<T> before = perCell;
    for (const TileMove& m : moves)
        perCell[static_cast<std::size_t>(m.to)] = before[static_cast<std::size_t>(m.from)];
}

// Every way to trace the word over distinct tiles in play, each path its cells in letter order. Paths come
// in the order of a depth-first search that tries the cells in cell order.
std::vector<std::vector<int>> TracePaths(const Cells& cells, std::u16string_view word);
bool CanTrace(const Cells& cells, std::u16string_view word);
// Some word of the list can be traced now; false for an empty list.
bool StillSolvable(const Cells& cells, const std::vector<std::u16string>& wordsToFind);

} // namespace Morvane::Zandrel::BoardRules
