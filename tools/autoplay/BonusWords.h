#pragma once

#include <string>
#include <vector>

namespace Morvane::Platform {
class Random;
}

namespace Morvane::Zandrel {
class LetterBoard;
class LetterTile;
class Vocabulary;
} // namespace Morvane::Zandrel

namespace Morvane::Zandrel::Robot {

// A chain of neighbouring free tiles that spells a dictionary word the board does not ask for and its pot
// does not hold yet; empty when the search finds none within its budget.
std::vector<LetterTile*> FindBonusWord(const LetterBoard& board, const Vocabulary& vocabulary,
                                       Platform::Random& random);

// A chain of neighbouring free tiles that spells `word`, found by its letters alone; empty when none does.
std::vector<LetterTile*> FindWord(const LetterBoard& board, const std::u16string& word);

} // namespace Morvane::Zandrel::Robot
