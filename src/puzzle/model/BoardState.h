#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

// The saved form of one board in play. Per-cell arrays list the cells row by row from the top row,
// each row from the left: cell k lies in row k / side, column k % side, side = sqrt(wordBoardSize).
// Copies are deep (plain containers), so a copy handed out never shares state with its source.
struct BoardState {
    enum class TileState : int { NotUsed = 0, Found = 1, UsedButNotFound = 2 };

    // A stored number outside the table is no tile state.
    static std::optional<TileState> TileStateFromInt(int value) {
        if (value < 0 || value > 2) return std::nullopt;
        return static_cast<TileState>(value);
    }

    std::string wordBoardId;
    int wordBoardSize = 0;
    // A Gravity number: 0 None, 1 Top, 2 Right, 3 Bottom, 4 Left.
    int gravity = 0;
    std::vector<std::u16string> words;
    std::vector<bool> foundWords;
    std::vector<std::u16string> potWords;
    bool doublePot = false;
    std::vector<TileState> tileStates;
    // Character code 0 marks a cell without a letter.
    std::vector<char16_t> tileLetters;
    // (word index, 0-based letter index) of every answer letter shown.
    std::vector<std::pair<int, int>> hintLettersShown;
    // 1-based position of the cell's letter in its word; -1 for none.
    std::vector<int> CharPositionInWord;
    // Index into words of the cell's word; -1 for none.
    std::vector<int> WordIndex;
    int hiddenCoinsFound = 0;
};

} // namespace Morvane::Zandrel
