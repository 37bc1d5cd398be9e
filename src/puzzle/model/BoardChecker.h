#pragma once

#include "puzzle/model/WordBoard.h"

#include <string>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

// Exhaustive solvability test: a board passes when, in every order of its words, each word can still be
// traced after the earlier ones were traced along any of their paths and removed, the rest falling
// toward the bottom row. The cost grows with n! orders, so it is meant for small boards.
class BoardChecker {
public:
    using Verdict = std::pair<std::vector<std::u16string>, bool>;

    // Judges the bottom-stacked layout of a finished board; the board is not changed.
    bool CheckBoard(const WordBoard& board);
    // Each order examined with its verdict, in the order examined; the check stops at the first failure.
    const std::vector<Verdict>& DictionaryOfHasSolution() const { return verdicts_; }

private:
    bool CheckBoardAux(const WordBoard& board, std::size_t k);
    // Every way to trace the word on the board, each as its tiles in letter order, in flat-index order
    // of the choices.
    static std::vector<std::vector<WordTile>> Paths(const WordBoard& board, const std::u16string& word);

    std::vector<Verdict> verdicts_;
};

} // namespace Morvane::Zandrel
