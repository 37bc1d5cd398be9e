/*
 * Stores a puzzle's letters first as a grid that grows letter by letter, then as a flat array for
 * play and checking. AddWordTile fills the grid, SetWordTilesReady flattens it, and
 * TurnTowardGravity may then rotate both forms. The cached column heights drive the search for
 * free cells, so code that writes grid cells must bring them up to date. The copies made for
 * checking start from the flat array and share the word list and the random source with the
 * original.
 */
#include "puzzle/model/WordBoard.h"

#include "platform/core/Guard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Morvane::Zandrel {

using Platform::Check;

// Copies the entry out before the shift overwrites its slot. Taking index 1 from a, b, c returns b
// and leaves a, c.
WordTile::Position PositionList::Take(int i) {
    Check(i >= 0 && i < count_, "PositionList: bad index");
    const WordTile::Position p = items_[static_cast<std::size_t>(i)];
    std::copy(items_.begin() + i + 1, items_.begin() + count_, items_.begin() + i);
    --count_;
    return p;
}

WordBoard::WordBoard(const Level& level, std::vector<std::u16string> words, Platform::Random& rand,
                     int randomNumberSeed, long long restartTime)
    : id_(Level::IdText(level.LevelID())),
      words_(std::make_shared<const std::vector<std::u16string>>(std::move(words))), rand_(&rand),
      width_(level.Width()), height_(level.Height()), gravity_(GravityFromInt(level.Gravity())),
      level_(level), seed_(randomNumberSeed), restartTime_(restartTime) {
    // Sizes come from content; keep the cell count far from overflow.
    Check(width_ >= 0 && height_ >= 0 && width_ <= MaxSide && height_ <= MaxSide,
          "WordBoard: bad board size");
    // At most 100 * 100 = 10000 cells, so the int product cannot overflow. A zero side is accepted
    // and gives a board that counts as finished from the start.
    size_ = width_ * height_;
    grid_.assign(static_cast<std::size_t>(size_), WordTile{});
}

// Swaps the pointer instead of writing through it, so boards copied earlier keep the list they
// had.
void WordBoard::SetWords(std::vector<std::u16string> words) {
    words_ = std::make_shared<const std::vector<std::u16string>>(std::move(words));
}

const WordTile& WordBoard::Tile(int x, int y) const {
    Check(IsPositionOnBoard(Position(x, y)), "WordBoard: cell outside the board");
    return Cell(x, y);
}

WordBoard WordBoard::Copy() const {
    Check(IsFinished(), "WordBoard: copy of an unfinished board");
    WordBoard copy = *this;
    copy.revealedTiles_.clear();
    std::fill(copy.grid_.begin(), copy.grid_.end(), WordTile{});
    // The heights must match the emptied grid, or ColumnHeight would still report the old stacks.
    copy.columnHeights_.fill(0);
    return copy;
}

WordBoard WordBoard::CreateWordBoardForBoardSolutionsChecker() const {
    WordBoard copy = Copy();
    for (auto& tile : copy.wordTiles_)
        tile.used = false;
    // Turning back also refills the grid through Remap. A layout that already rests on the bottom
    // returns early and leaves the copy's grid empty.
    copy.TurnBackToBottom();
    return copy;
}

// Tiles are matched by cell alone, so their letters don't matter and a cell that isn't found is
// skipped. Marks already set on this board stay set, because Copy keeps them.
WordBoard WordBoard::CreateWordBoardFromSwypeList(const std::vector<WordTile>& usedTiles) const {
    WordBoard copy = Copy();
    auto& flat = copy.wordTiles_;
    for (const auto& used : usedTiles) {
        const auto it = std::find_if(flat.begin(), flat.end(),
                                     [&](const WordTile& t) { return t.position == used.position; });
        if (it != flat.end()) it->used = true;
    }
    // The checker's fall is always toward the bottom row, whatever the board's gravity.
    const auto moves = BoardRules::Fall(copy.RuleCells(), Zandrel::Gravity::Bottom);
    // The moves carry flat indexes, so the loop below inverts FlatIndex. On a 4 by 4 board index 6
    // becomes x = 6 % 4 = 2 and y = 3 - 6 / 4 = 2.
    BoardRules::ApplyMoves(flat, moves);
    // Each moved tile takes the cell it now fills.
    for (const BoardRules::TileMove& m : moves)
        flat[static_cast<std::size_t>(m.to)].position = Position(m.to % width_, height_ - 1 - m.to / width_);
    return copy;
}

BoardRules::Cells WordBoard::RuleCells() const {
    BoardRules::Cells cells;
    // Cells are pushed in wordTiles_ order, so an index in the result is also an index into the
    // flat array. The side stays at least 1 even for a board of zero width.
    cells.side = std::max(1, width_);
    for (const WordTile& t : wordTiles_) {
        cells.states.push_back(t.position.IsNone() ? BoardRules::TileState::NotUsed
                               : t.used            ? BoardRules::TileState::Found
                                                   : BoardRules::TileState::UsedButNotFound);
        cells.letters.push_back(t.letter);
    }
    return cells;
}

bool WordBoard::IsCellEmpty(int x, int y) const {
    const WordTile& t = Tile(x, y);
    return t.position.IsNone() || t.letter == WordTile::NoLetter;
}

int WordBoard::ColumnHeight(int xPos) const {
    Check(xPos >= 0 && xPos < width_, "WordBoard: column outside the board");
    return columnHeights_[static_cast<std::size_t>(xPos)];
}

// Counts filled cells, not the highest filled row. Without gravity a column may have gaps: tiles
// in rows 0 and 3 give a height of 2.
void WordBoard::CountColumn(int x) {
    int h = 0;
    for (int y = 0; y < height_; ++y) {
        const WordTile& t = Cell(x, y);
        h += t.position.IsNone() || t.letter == WordTile::NoLetter ? 0 : 1;
    }
    columnHeights_[static_cast<std::size_t>(x)] = static_cast<std::int16_t>(h);
}

int WordBoard::GetEmptyCellsInBoard() const {
    int empty = 0;
    for (int x = 0; x < width_; ++x)
        empty += height_ - ColumnHeight(x);
    return empty;
}

bool WordBoard::IsPositionOnBoard(Position p) const {
    return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_;
}

// Asks only whether the column has room for one more tile; p.y plays no part. The x must be on the
// board, or ColumnHeight's check fails.
bool WordBoard::IsPositionInColumn(Position p) const {
    return ColumnHeight(p.x) < height_;
}

// Accepts a row inside the stack or the one right on top of it. With a height of 2, rows 0, 1 and
// 2 pass and row 3 would float.
bool WordBoard::IsPositionNotFlying(Position p) const {
    return p.y <= ColumnHeight(p.x);
}

void WordBoard::AddWordTile(const WordTile& wordTile) {
    const Position p = wordTile.position;
    Check(IsPositionOnBoard(p), "WordBoard: tile outside the board");
    if (gravity_ != Zandrel::Gravity::None) {
        int h = ColumnHeight(p.x);
        Check(h < height_ && p.y <= h, "WordBoard: tile outside its column's stack");
        // Runs from the top down so each tile is copied before its slot is overwritten. With
        // height 3 and a tile for row 1, row 2 moves to 3, then row 1 to 2. Each stored position
        // must rise too, because SetWordTilesReady places tiles by it.
        for (; h - 1 >= p.y; --h) {
            Cell(p.x, h) = Cell(p.x, h - 1);
            Cell(p.x, h).position.y = h;
        }
    }
    Cell(p.x, p.y) = wordTile;
    CountColumn(p.x);
}

bool WordBoard::CheckIfAllLettersAssigned() const {
    const auto lettered = std::count_if(grid_.begin(), grid_.end(),
                                        [](const WordTile& t) { return t.letter != WordTile::NoLetter; });
    return lettered >= size_;
}

// Every lettered tile leaves here marked used, which RuleCells reads as found; the checker's copy
// clears those marks first. On a 3 by 3 board cell (0, 0) lands at 0 + 3 * 2 = 6 and cell (0, 2)
// at 0. The position check keeps that index in range.
void WordBoard::SetWordTilesReady() {
    std::vector<WordTile> flat(static_cast<std::size_t>(size_));
    for (auto& tile : grid_) {
        tile.hasLetter = tile.used = tile.letter != WordTile::NoLetter;
        Check(IsPositionOnBoard(tile.position), "WordBoard: finished tile without a cell");
        flat[static_cast<std::size_t>(FlatIndex(tile.position))] = tile;
    }
    wordTiles_ = std::move(flat);
}

// Writes into a second array because a target cell may still hold a tile that hasn't moved. The
// mapping must be one-to-one on the board, or tiles would overwrite each other. Columns change
// their contents in a turn, so the heights are recounted.
template <typename Map> void WordBoard::Remap(Map&& map) {
    std::vector<WordTile> flat(wordTiles_.size());
    for (WordTile tile : wordTiles_) {
        tile.position = map(tile.position);
        flat[static_cast<std::size_t>(FlatIndex(tile.position))] = tile;
    }
    wordTiles_ = std::move(flat);
    for (const auto& tile : wordTiles_)
        Cell(tile.position.x, tile.position.y) = tile;
    for (int x = 0; x < width_; ++x)
        CountColumn(x);
}

// The turns are rotations of the square, so neighbouring cells stay neighbours; each one carries the
// bottom-stacked layout's downward direction onto the fall direction of the gravity.
void WordBoard::TurnTowardGravity() {
    // Only a square maps onto itself under a quarter turn. The layout test makes a second call do
    // nothing, so a board is not turned twice.
    if (!IsFinished() || width_ != height_ || layout_ != Zandrel::Gravity::Bottom) return;
    const int m = width_ - 1;
    switch (gravity_) {
    case Zandrel::Gravity::Top:
        Remap([m](Position p) { return Position(m - p.x, m - p.y); });
        break;
    case Zandrel::Gravity::Right:
        // On a 4 by 4 board (1, 0) goes to (3, 1) and (1, 1), the cell above it, to (2, 1): what
        // was down is now right.
        Remap([m](Position p) { return Position(m - p.y, p.x); });
        break;
    case Zandrel::Gravity::Left:
        Remap([m](Position p) { return Position(p.y, m - p.x); });
        break;
    default:
        return;
    }
    layout_ = gravity_;
}

// Each case applies the inverse turn, so Right and Left use each other's mapping from
// TurnTowardGravity. On a 4 by 4 board (3, 1) returns to (1, 0). The half turn for Top is its own
// inverse.
void WordBoard::TurnBackToBottom() {
    const int m = width_ - 1;
    switch (layout_) {
    case Zandrel::Gravity::Top:
        Remap([m](Position p) { return Position(m - p.x, m - p.y); });
        break;
    case Zandrel::Gravity::Right:
        Remap([m](Position p) { return Position(p.y, m - p.x); });
        break;
    case Zandrel::Gravity::Left:
        Remap([m](Position p) { return Position(m - p.y, p.x); });
        break;
    default:
        return;
    }
    layout_ = Zandrel::Gravity::Bottom;
}

// With a previous letter the list may be empty, and the caller must then give up its try. Without
// one it holds exactly one cell.
PositionList WordBoard::GetFreePosition(std::optional<Position> startingPosition) const {
    if (startingPosition) return GetPositionCandidate(*startingPosition);
    // A full board would make the redraws below endless.
    Check(GetEmptyCellsInBoard() > 0, "WordBoard: no free cell for a word");
    Position p = RandomPos();
    while (!IsPositionInColumn(p))
        p = RandomPos();
    PositionList list;
    list.Add(p);
    return list;
}

WordTile::Position WordBoard::RandomPos() const {
    int x = rand_->Range(0, width_);
    const int h = ColumnHeight(x);
    // The upper bound is exclusive, so in a column with tiles the row is always one already
    // filled, and the new tile pushes in under it. An empty column gives row 0.
    int y = h >= 1 ? rand_->Range(0, h) : 0;
    if (gravity_ == Zandrel::Gravity::None) {
        // Redraws until it hits an empty cell, so a board without gravity needs at least one.
        // GetFreePosition checks that before calling.
        do {
            x = rand_->Range(0, width_);
            y = rand_->Range(0, height_);
        } while (!IsCellEmpty(x, y));
    }
    return Position(x, y);
}

PositionList WordBoard::GetPositionCandidate(Position position) const {
    PositionList list;
    for (const auto& [dx, dy] : BoardRules::NeighbourOffsets) {
        const Position p(position.x + dx, position.y + dy);
        // The board test must come first, because the column test fails its check for an x outside
        // the board.
        if (!IsPositionOnBoard(p) || !IsPositionInColumn(p)) continue;
        const bool fits = gravity_ == Zandrel::Gravity::None ? IsCellEmpty(p.x, p.y) : IsPositionNotFlying(p);
        if (fits) list.Add(p);
    }
    return list;
}

void WordBoard::SetRevealedTilesReady(const DifficultyBalance& balance) {
    revealedTiles_.clear();
    int n = level_.RevealedLetters();
    if (n < 1) return;
    n = std::min(n, size_);
    // Multiplied in 64 bits because the product of two ints could overflow. The default settings
    // give 75 * 3 = 225.
    const std::int64_t priceLimit =
        static_cast<std::int64_t>(balance.hintPrice) * balance.multiplierPowerUpPriceDifficulty;
    // A ratio of 0 or less (a remote value) cannot divide; the count then stays as it is.
    if (balance.numOfBoardsPlayed > balance.minBoardsToBalanceDifficulty &&
        balance.hardCurrencyBalance > priceLimit && balance.ratioToDecreaseDifficulty > 0) {
        // Rounds up, so 5 letters at a ratio of 2 become 3 and a count of 1 stays 1.
        n = static_cast<int>(std::ceil(static_cast<double>(n) / balance.ratioToDecreaseDifficulty));
        if (n < 1) return;
    }
    const auto& words = *words_;
    const int wordCount = static_cast<int>(words.size());
    // Leaves first letters hidden while the others suffice. On a full board of 16 cells with 4
    // words, up to 12 reveals skip first letters, and 13 lets them in.
    const int first = n <= size_ - wordCount ? 1 : 0;
    // Never ask for more pairs than the words hold, or the draws below would not end.
    std::int64_t available = 0;
    for (const auto& w : words)
        available += std::max<std::int64_t>(0, static_cast<std::int64_t>(w.size()) - first);
    n = static_cast<int>(std::min<std::int64_t>(n, available));
    // Counts only distinct pairs, so a repeated draw costs another round. With no words n is
    // already 0 and nothing is drawn.
    while (static_cast<int>(revealedTiles_.size()) < n) {
        const int w = rand_->Range(0, wordCount);
        const int l = rand_->Range(first, static_cast<int>(words[static_cast<std::size_t>(w)].size()));
        // A one-letter word has no letter past its first: draw again.
        if (l >= static_cast<int>(words[static_cast<std::size_t>(w)].size())) continue;
        const RevealedTile pair(w, l);
        if (std::find(revealedTiles_.begin(), revealedTiles_.end(), pair) == revealedTiles_.end())
            revealedTiles_.push_back(pair);
    }
}

} // namespace Morvane::Zandrel
