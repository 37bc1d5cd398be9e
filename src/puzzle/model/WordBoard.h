#pragma once

#include "platform/core/Random.h"
#include "puzzle/model/BoardRules.h"
#include "puzzle/model/Gravity.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/WordTile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

// Up to eight cells where a word's next letter may go, in the order the draws index them.
class PositionList {
public:
    void Add(WordTile::Position p) { items_[static_cast<std::size_t>(count_++)] = p; }
    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    WordTile::Position operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    // Removes entry i, keeping the order of the rest.
    WordTile::Position Take(int i);

private:
    std::array<WordTile::Position, 8> items_{};
    int count_ = 0;
};

// What the revealed letters depend on beyond the level: the player's standing and the balance settings.
struct DifficultyBalance {
    int numOfBoardsPlayed = 0;
    int hardCurrencyBalance = 0;
    int minBoardsToBalanceDifficulty = 50;
    int hintPrice = 75;
    int multiplierPowerUpPriceDifficulty = 3;
    int ratioToDecreaseDifficulty = 2;
};

// One generated puzzle. While it is built, tiles sit in a grid indexed by (x, y), y = 0 the bottom row;
// once finished, they sit in the flat array wordTiles, cell (x, y) at x + width * (height - 1 - y), the
// top row first. Both are flat arrays of plain tiles, so copying a board allocates once per array.
class WordBoard {
public:
    using Position = WordTile::Position;
    using RevealedTile = std::pair<int, int>; // (word index, 0-based letter index)
    // Larger sides are content errors; refusing them keeps the cell count small and the board copyable
    // without allocating per column.
    static constexpr int MaxSide = 100;

    // An empty grid of the level's size. All random choices on the board draw from rand, which must
    // outlive the board. The seed and the time are carried along and change nothing.
    WordBoard(const Level& level, std::vector<std::u16string> words, Platform::Random& rand,
              int randomNumberSeed = 0, long long restartTime = 0);

    // A board whose flat array copies this one's and whose grid is empty; needs a finished board.
    WordBoard Copy() const;
    // Copy() with every used mark cleared, turned back to the bottom-stacked layout the checker judges.
    WordBoard CreateWordBoardForBoardSolutionsChecker() const;
    // Copy() with the tiles at the given cells marked used and every column compacted toward the bottom
    // row: unused tiles fall below the used ones, keeping their order.
    WordBoard CreateWordBoardFromSwypeList(const std::vector<WordTile>& usedTiles) const;
    // The finished board's flat array as the rules see it: used tiles count as found.
    BoardRules::Cells RuleCells() const;

    bool IsCellEmpty(int x, int y) const;
    int ColumnHeight(int xPos) const;
    int GetEmptyCellsInBoard() const;
    bool IsPositionOnBoard(Position p) const;
    bool IsPositionInColumn(Position p) const;
    bool IsPositionNotFlying(Position p) const;

    // Stores the tile at its position; with gravity, the column's tiles at that row and above rise one row.
    void AddWordTile(const WordTile& wordTile);
    bool CheckIfAllLettersAssigned() const;
    // Flattens the grid into wordTiles following each tile's own position.
    void SetWordTilesReady();
    // Turns a finished bottom-stacked layout so its stacks rest on the gravity side (Top, Right, Left on
    // square boards), so that finding the words in list order solves the board as it is played.
    void TurnTowardGravity();

    // Where a word's next letter may go: the neighbours of the previous letter, or one random cell.
    PositionList GetFreePosition(std::optional<Position> startingPosition) const;
    Position RandomPos() const;
    PositionList GetPositionCandidate(Position position) const;
    void SetRevealedTilesReady(const DifficultyBalance& balance);

    const std::string& Id() const { return id_; }
    int Size() const { return size_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Zandrel::Gravity GetGravity() const { return gravity_; }
    // The side the current layout's stacks rest on: Bottom while building and for the checker.
    Zandrel::Gravity LayoutGravity() const { return layout_; }
    const Level& GetLevel() const { return level_; }
    const std::vector<std::u16string>& Words() const { return *words_; }
    void SetWords(std::vector<std::u16string> words);
    int RandomNumberSeed() const { return seed_; }
    long long RestartTime() const { return restartTime_; }
    Platform::Random& Rand() const { return *rand_; }

    bool IsFinished() const { return !wordTiles_.empty() || size_ == 0; }
    // Empty until the board is finished.
    const std::vector<WordTile>& WordTiles() const { return wordTiles_; }
    std::vector<WordTile>& WordTiles() { return wordTiles_; }
    const std::vector<RevealedTile>& RevealedTiles() const { return revealedTiles_; }
    // The grid cell (x, y); throws outside the board.
    const WordTile& Tile(int x, int y) const;
    int FlatIndex(Position p) const { return p.x + width_ * (height_ - 1 - p.y); }

private:
    std::size_t CellIndex(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y);
    }
    WordTile& Cell(int x, int y) { return grid_[CellIndex(x, y)]; }
    const WordTile& Cell(int x, int y) const { return grid_[CellIndex(x, y)]; }
    // Moves every flat tile to the cell that the mapping gives and rebuilds the grid from them.
    template <typename Map> void Remap(Map&& map);
    void TurnBackToBottom();
    void CountColumn(int x);

    std::string id_;
    int size_ = 0;
    std::shared_ptr<const std::vector<std::u16string>> words_; // never changed in place: copies share it
    std::vector<WordTile> wordTiles_;
    std::vector<RevealedTile> revealedTiles_;
    Platform::Random* rand_;
    std::vector<WordTile> grid_; // [x * height + y]
    // Non-empty cells per column, kept with the grid: the generator asks for them at every candidate.
    std::array<std::int16_t, MaxSide> columnHeights_{};
    int width_ = 0;
    int height_ = 0;
    Zandrel::Gravity gravity_ = Zandrel::Gravity::Bottom;
    Zandrel::Gravity layout_ = Zandrel::Gravity::Bottom;
    Level level_;
    int seed_ = 0;
    long long restartTime_ = 0;
};

} // namespace Morvane::Zandrel
