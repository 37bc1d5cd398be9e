/*
 * Finds a word on the board by depth-first search through neighbouring tiles. Both entry points
 * build a fresh Search, which maps the playable tiles to cells, and then try start cells until a
 * chain comes back. One visit budget is shared by all the starts of a Search, so an empty result
 * can also mean that the budget ran out.
 */
#include "BonusWords.h"

#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/model/Vocabulary.h"

#include <algorithm>

namespace Morvane::Zandrel::Robot {
namespace {

constexpr std::size_t kShortest = 3;
constexpr std::size_t kLongest = 5;
// Chains looked at before giving up: a 10 x 10 board has millions of five-letter chains.
constexpr int kBudget = 60000;

class Search {
public:
    Search(const LetterBoard& board, const Vocabulary* vocabulary)
        : board_(board), vocabulary_(vocabulary), side_(std::max(1, board.CurrentBoardSize())),
          cells_(static_cast<std::size_t>(side_ * side_), nullptr) {
        // Cells without a playable tile stay null and block a chain like a wall, as Extend turns
        // back there.
        for (LetterTile* tile : board.LetterTiles())
            if (tile && tile->Active() && !tile->Found() && tile->GetObject().ActiveInHierarchy() &&
                tile->TileIndex() >= 0 && tile->TileIndex() < side_ * side_)
                cells_[static_cast<std::size_t>(tile->TileIndex())] = tile;
    }

    // The start must lie in 0 to Cells() - 1. After a hit path_ and word_ keep the chain, so a
    // Search serves one result only.
    std::vector<LetterTile*> From(int start) {
        if (!cells_[static_cast<std::size_t>(start)]) return {};
        Extend(start);
        return found_;
    }
    // Searches for the chain that spells `word` instead of any wanted word.
    void Spell(const std::u16string& word) { target_ = word; }
    bool Spent() const { return budget_ <= 0; }
    int Cells() const { return side_ * side_; }

private:
    bool Extend(int index) {
        LetterTile* tile = cells_[static_cast<std::size_t>(index)];
        // A null cell costs no budget, but stepping back onto a tile already in the chain does.
        if (!tile || --budget_ < 0 || std::find(path_.begin(), path_.end(), tile) != path_.end())
            return false;
        path_.push_back(tile);
        word_.push_back(tile->Letter());
        // Earlier letters matched on the way down, so comparing the newest one is enough to drop a
        // wrong branch.
        if (!target_.empty() &&
            (word_.size() > target_.size() || target_[word_.size() - 1] != word_.back())) {
            path_.pop_back();
            word_.pop_back();
            return false;
        }
        // Without a target the word is tested at three, four and five letters, so a short hit ends
        // the search before longer ones are tried.
        if (target_.empty() ? word_.size() >= kShortest && Wanted() : word_ == target_) {
            found_ = path_;
            return true;
        }
        if (word_.size() < (target_.empty() ? kLongest : target_.size()))
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    // Row and column are checked apart so a chain cannot wrap round an edge: with
                    // side 4, going right from index 3 gives column 4 and is refused, though index
                    // 4 exists.
                    const int r = index / side_ + dr, c = index % side_ + dc;
                    if ((dr || dc) && r >= 0 && c >= 0 && r < side_ && c < side_ && Extend(r * side_ + c))
                        return true;
                }
        path_.pop_back();
        word_.pop_back();
        return false;
    }

    bool Wanted() const {
        const auto& asked = board_.CurrentWords();
        const auto& pot = board_.PotWords();
        return std::find(asked.begin(), asked.end(), word_) == asked.end() &&
               std::find(pot.begin(), pot.end(), word_) == pot.end() && vocabulary_ &&
               vocabulary_->isWordInDictionary(word_);
    }

    const LetterBoard& board_;
    const Vocabulary* vocabulary_;
    int side_;
    std::vector<LetterTile*> cells_;
    std::vector<LetterTile*> path_, found_;
    std::u16string word_, target_;
    int budget_ = kBudget;
};

} // namespace

std::vector<LetterTile*> FindBonusWord(const LetterBoard& board, const Vocabulary& vocabulary,
                                       Platform::Random& random) {
    Search search(board, &vocabulary);
    const int cells = search.Cells();
    const int first = random.Range(0, cells);
    // The start wraps round: with 9 cells and first 7 the order is 7, 8, 0 and on to 6.
    for (int k = 0; k < cells && !search.Spent(); ++k)
        if (auto chain = search.From((first + k) % cells); !chain.empty()) return chain;
    return {};
}

std::vector<LetterTile*> FindWord(const LetterBoard& board, const std::u16string& word) {
    if (word.empty()) return {};
    Search search(board, nullptr);
    search.Spell(word);
    for (int k = 0; k < search.Cells() && !search.Spent(); ++k)
        if (auto chain = search.From(k); !chain.empty()) return chain;
    return {};
}

} // namespace Morvane::Zandrel::Robot
