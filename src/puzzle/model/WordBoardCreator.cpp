/*
 * Generates a board by random trial with retries at two levels. Generate shuffles the words and
 * hands them one by one to TryToAddWord, which returns an extended copy of the board or none. A
 * word that can't be placed discards the whole attempt, and the next one starts with a new shuffle
 * and an empty grid. Only a completely filled board is flattened and then turned, in that order,
 * since turning needs the flat array.
 */
#include "puzzle/model/WordBoardCreator.h"

#include <numeric>

namespace Morvane::Zandrel {

std::optional<WordBoard> WordBoardCreator::Generate(const Level& level,
                                                    const std::vector<std::u16string>& words,
                                                    int randomNumberSeed, long long restartTime,
                                                    Platform::Random& rand, const DifficultyBalance& balance,
                                                    const DesignEvent& onEvent) {
    // Tested here so that a bad size yields no board instead of failing the check in WordBoard's
    // constructor.
    if (level.Width() < 1 || level.Height() < 1 || level.Width() > WordBoard::MaxSide ||
        level.Height() > WordBoard::MaxSide)
        return std::nullopt;
    const std::size_t letters =
        std::accumulate(words.begin(), words.end(), std::size_t{0},
                        [](std::size_t sum, const std::u16string& w) { return sum + w.size(); });
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        // The board keeps this shuffled list, so the word index k stored in its tiles refers to
        // board.Words(), not to the caller's order.
        std::vector<std::u16string> shuffled = RandomizeArrayOfWords(words, rand);
        WordBoard board(level, shuffled, rand, randomNumberSeed, restartTime);
        if (letters > static_cast<std::size_t>(board.Size())) return std::nullopt;
        bool placed = true;
        for (int k = static_cast<int>(shuffled.size()) - 1; k >= 0 && placed; --k) {
            auto next = TryToAddWord(shuffled[static_cast<std::size_t>(k)], k, board);
            if (next)
                board = std::move(*next);
            else
                placed = false;
        }
        if (!placed) continue;
        // Words with too few letters end here on each attempt that places them all: 15 letters on
        // 16 cells leave one empty.
        if (!board.CheckIfAllLettersAssigned()) {
            if (onEvent) onEvent("BoardCreator", "FailedToChecklettersAssigned", {board.Id()});
            continue;
        }
        board.SetWordTilesReady();
        board.TurnTowardGravity();
        board.SetRevealedTilesReady(balance);
        return board;
    }
    return std::nullopt;
}

std::vector<std::u16string> WordBoardCreator::RandomizeArrayOfWords(const std::vector<std::u16string>& words,
                                                                    Platform::Random& rand) {
    std::vector<std::u16string> copy = words;
    // Swaps the last open slot with a random one at or before it, then shrinks the range. Four
    // words take three draws; a list of one or none takes no draw.
    for (int m = static_cast<int>(copy.size()); m >= 2; --m) {
        const int j = rand.Range(0, m);
        std::swap(copy[static_cast<std::size_t>(m - 1)], copy[static_cast<std::size_t>(j)]);
    }
    return copy;
}

namespace {

// WordTilesMoveInSwypeList into a buffer the caller keeps, so trying a candidate allocates nothing.
void MoveInto(std::vector<WordTile>& moved, const std::vector<WordTile>& swipe, const WordTile& tile) {
    moved.clear();
    for (const WordTile& t : swipe) {
        moved.push_back(t);
        if (t.position.x == tile.position.x && t.position.y >= tile.position.y) ++moved.back().position.y;
    }
    moved.push_back(tile);
}

} // namespace

std::optional<WordBoard> WordBoardCreator::TryToAddWord(const std::u16string& word, int wordIndex,
                                                        const WordBoard& board) {
    // The room test also ensures that GetFreePosition finds a free cell for the first letter.
    if (word.empty() || static_cast<int>(word.size()) > board.GetEmptyCellsInBoard()) return std::nullopt;
    const bool gravity = board.GetGravity() != Gravity::None;
    Platform::Random& rand = board.Rand();
    std::vector<WordTile> chain, moved;
    chain.reserve(word.size());
    moved.reserve(word.size());
    // One working copy, reset from the board at every try: assigning reuses its storage.
    WordBoard copy = board;
    for (int attempt = 0; attempt < TriesPerWord; ++attempt) {
        // The reset restores the tiles but not the random source, which the copy shares by
        // pointer, so each try continues with new draws.
        if (attempt > 0) copy = board;
        chain.clear();
        std::optional<WordTile::Position> previous;
        bool ok = true;
        for (std::size_t i = 0; i < word.size() && ok; ++i) {
            PositionList candidates = copy.GetFreePosition(previous);
            ok = false;
            while (!candidates.Empty() && !ok) {
                // Taking the candidate out of the list means a rejected cell isn't tried again and
                // the loop must end. When a letter runs out of candidates, the whole word starts
                // over; earlier letters are not revisited.
                const WordTile::Position candidate = candidates.Take(rand.Range(0, candidates.Count()));
                const WordTile tile(word[i], static_cast<int>(i) + 1, wordIndex, candidate);
                if (gravity) {
                    MoveInto(moved, chain, tile);
                    // Inserting a letter can lift earlier letters of the same word and break the
                    // chain. With letters at (1, 1) and (2, 0), a third at (1, 0) lifts the first
                    // to (1, 2), two rows from the second, so the cell is refused.
                    if (!IsSolution(moved)) continue;
                    std::swap(chain, moved);
                } else {
                    chain.push_back(tile);
                    if (!IsSolution(chain)) {
                        chain.pop_back();
                        continue;
                    }
                }
                // The working board changes only once the chain has passed, so a refused candidate
                // needs no undoing there.
                copy.AddWordTile(tile);
                previous = candidate;
                ok = true;
            }
        }
        if (ok) return copy;
    }
    return std::nullopt;
}

std::vector<WordTile> WordBoardCreator::WordTilesMoveInSwypeList(const std::vector<WordTile>& swipe,
                                                                 const WordTile& tile) {
    std::vector<WordTile> moved;
    moved.reserve(swipe.size() + 1);
    MoveInto(moved, swipe, tile);
    return moved;
}

// A chain of one tile or none passes, so a word's first letter is always accepted.
bool WordBoardCreator::IsSolution(const std::vector<WordTile>& swipe) {
    for (std::size_t i = 1; i < swipe.size(); ++i) {
        const auto& a = swipe[i - 1].position;
        const auto& b = swipe[i].position;
        if (!BoardRules::AreNeighbours(a.x, a.y, b.x, b.y)) return false;
    }
    return true;
}

} // namespace Morvane::Zandrel
