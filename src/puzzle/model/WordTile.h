#pragma once

namespace Morvane::Zandrel {

// One cell of a generated board. Plain value: copies never share anything, so a board copies as one
// flat array.
struct WordTile {
    // A cell's coordinates: x the column from the left, y the row from the bottom. (-1, -1) is none.
    struct Position {
        int x = -1;
        int y = -1;
        Position() = default;
        Position(int parX, int parY) : x(parX), y(parY) {}
        bool operator==(const Position&) const = default;
        bool IsNone() const { return x == -1 || y == -1; }
    };

    static constexpr char16_t NoLetter = u'?';

    // Set with hasLetter when the board is finished; the checker reuses it for tiles already traced.
    bool used = false;
    bool hasLetter = false;
    char16_t letter = NoLetter;
    // 1-based position of the letter in its word; -1 for none.
    int letterPositionInWord = -1;
    // Index of the word in the board's words; -1 for none.
    int wordIndex = -1;
    Position position;

    WordTile() = default;
    WordTile(char16_t parLetter, int parLetterPositionInWord, int parWordIndex, Position parPosition)
        : letter(parLetter), letterPositionInWord(parLetterPositionInWord), wordIndex(parWordIndex),
          position(parPosition) {}
};

} // namespace Morvane::Zandrel
