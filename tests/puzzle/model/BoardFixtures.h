#pragma once

#include "platform/core/Random.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/WordBoard.h"

#include <string>
#include <vector>

namespace Morvane::Zandrel::Testing {

inline Level MakeLevel(int side, Gravity gravity, int revealedLetters = 0, int id = 1005) {
    Level level;
    level.SetLevelID(id);
    level.SetWidth(side);
    level.SetHeight(side);
    level.SetGravity(static_cast<int>(gravity));
    level.SetRevealedLetters(revealedLetters);
    return level;
}

// A finished board laid out by hand: rows from the top, '.' for a cell without a tile.
inline WordBoard MakeBoard(const std::vector<std::u16string>& rows, std::vector<std::u16string> words,
                           Platform::Random& rand, Gravity gravity = Gravity::Bottom) {
    const int side = static_cast<int>(rows.size());
    WordBoard board(MakeLevel(side, gravity), std::move(words), rand);
    auto& tiles = board.WordTiles();
    tiles.assign(static_cast<std::size_t>(side * side), WordTile{});
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            const char16_t letter = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (letter == u'.') continue;
            WordTile& t = tiles[static_cast<std::size_t>(r * side + c)];
            t = WordTile(letter, -1, -1, WordTile::Position(c, side - 1 - r));
            t.hasLetter = true;
        }
    }
    return board;
}

// Letters of the flat array, rows from the top, '.' for an empty cell (and a used one when asked).
inline std::vector<std::u16string> Rows(const WordBoard& board, bool hideUsed = false) {
    std::vector<std::u16string> rows(static_cast<std::size_t>(board.Height()));
    for (std::size_t i = 0; i < board.WordTiles().size(); ++i) {
        const WordTile& t = board.WordTiles()[i];
        const bool hidden = t.position.IsNone() || (hideUsed && t.used);
        rows[i / static_cast<std::size_t>(board.Width())].push_back(hidden ? u'.' : t.letter);
    }
    return rows;
}

} // namespace Morvane::Zandrel::Testing
