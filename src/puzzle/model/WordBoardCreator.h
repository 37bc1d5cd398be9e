#pragma once

#include "platform/core/Random.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/WordBoard.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// Builds boards as play run backwards: words go in one at a time, last of the list first, each letter
// pushed into its column so the tiles above rise. Taking the words out in list order, with the tiles
// above falling back, undoes the insertions, so every board it returns is solvable in list order.
class WordBoardCreator {
public:
    // (event, parameter, values), as design analytics take them.
    using DesignEvent = std::function<void(const std::string& event, const std::string& parameter,
                                           const std::vector<std::string>& values)>;

    static constexpr int MaxAttempts = 10001;
    static constexpr int TriesPerWord = 25;

    // A finished board (flattened, turned toward the level's gravity, revealed letters chosen), or none.
    // Every random choice draws from rand. A placement that leaves a cell without a letter reports
    // ("BoardCreator", "FailedToChecklettersAssigned", [level id text]) through onEvent and tries again.
    static std::optional<WordBoard> Generate(const Level& level, const std::vector<std::u16string>& words,
                                             int randomNumberSeed, long long restartTime,
                                             Platform::Random& rand, const DifficultyBalance& balance,
                                             const DesignEvent& onEvent = {});

    static std::vector<std::u16string> RandomizeArrayOfWords(const std::vector<std::u16string>& words,
                                                             Platform::Random& rand);
    // A copy of the board holding the word, or none after 25 failed tries.
    static std::optional<WordBoard> TryToAddWord(const std::u16string& word, int wordIndex,
                                                 const WordBoard& board);
    // The word's tiles as they stand once tile is inserted: those in its column at its row or above rise.
    static std::vector<WordTile> WordTilesMoveInSwypeList(const std::vector<WordTile>& swipe,
                                                          const WordTile& tile);
    // Consecutive tiles are neighbours in one of the eight directions.
    static bool IsSolution(const std::vector<WordTile>& swipe);
};

} // namespace Morvane::Zandrel
