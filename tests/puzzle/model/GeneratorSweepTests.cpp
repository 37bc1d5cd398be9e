// Plays generated boards to their end with a solver of its own: list order, each word traced along its
// labelled tiles, removed, and the rest falling toward the gravity side as the letter board lets them.
#include "puzzle/model/BoardChecker.h"
#include "puzzle/model/BoardFixtures.h"
#include "puzzle/model/WordBoardCreator.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace Morvane::Zandrel;
using Morvane::Platform::Random;

namespace {

// A default Cell is a hole: nothing is present, and the -1 labels match no word. Fall writes such
// cells back into the places it empties.
struct Cell {
    char16_t letter = 0;
    int word = -1;
    int position = -1;
    bool present = false;
};

// The board as the player sees it: side x side cells, row 0 at the top.
class Play {
public:
    // Tiles arrive as a flat list with the top row first, while a tile's own y counts up from the
    // bottom. A mismatch is only stored in failure_, so the caller has to read Failure() before
    // the first Take.
    Play(const WordBoard& board, Gravity gravity) : side_(board.Width()), gravity_(gravity) {
        for (std::size_t i = 0; i < board.WordTiles().size(); ++i) {
            const WordTile& t = board.WordTiles()[i];
            cells_.push_back({t.letter, t.wordIndex, t.letterPositionInWord, t.hasLetter});
            const int row = static_cast<int>(i) / side_, column = static_cast<int>(i) % side_;
            // With side 3, index 5 is row 1, column 2, so the tile there must name x 2, y 1.
            if (t.position.x != column || t.position.y != side_ - 1 - row)
                failure_ = "a tile's position names another cell";
        }
    }

    const std::string& Failure() const { return failure_; }

    // Traces the word along its labelled cells and takes it out; false with a reason when it cannot.
    bool Take(int wordIndex, const std::u16string& word) {
        // Slot p holds the index of the cell labelled p + 1, and -1 means that no such cell has
        // been found yet.
        std::vector<int> path(word.size(), -1);
        for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
            const Cell& c = cells_[static_cast<std::size_t>(i)];
            if (!c.present || c.word != wordIndex) continue;
            // The range test comes first because the label is then used as an index. A slot that
            // is already filled means two cells claim the same letter.
            if (c.position < 1 || c.position > static_cast<int>(word.size()) || path[c.position - 1] != -1)
                return Fail("bad letter label");
            path[static_cast<std::size_t>(c.position - 1)] = i;
        }
        // The missing-letter test must run before the slot is used, since -1 is no cell index.
        // Repeated letters cause no doubt, because the labels and not the letters choose the path.
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (path[k] == -1) return Fail("a letter is missing");
            if (cells_[static_cast<std::size_t>(path[k])].letter != word[k])
                return Fail("letters do not spell the word");
            if (k > 0 && !Adjacent(path[k - 1], path[k])) return Fail("letters are not neighbours");
        }
        // Cells are cleared only after the whole word has passed, so a failed Take leaves the
        // board as it was.
        for (const int i : path)
            cells_[static_cast<std::size_t>(i)].present = false;
        Fall();
        return true;
    }

    // Take clears only cells that carry its own word index, so a tile labelled with a word outside
    // the list is still present here and fails the play.
    bool Empty() const {
        return std::none_of(cells_.begin(), cells_.end(), [](const Cell& c) { return c.present; });
    }

private:
    bool Fail(const char* why) {
        failure_ = why;
        return false;
    }
    // Diagonal steps count, and a cell is not its own neighbour because both distances are then 0.
    // Comparing columns as well as rows stops wrapping: with side 4, indices 3 and 4 follow each
    // other but lie three columns apart.
    bool Adjacent(int a, int b) const {
        const int dr = std::abs(a / side_ - b / side_), dc = std::abs(a % side_ - b % side_);
        return std::max(dr, dc) == 1;
    }
    Cell& At(int row, int column) { return cells_[static_cast<std::size_t>(row * side_ + column)]; }

    // Compacts every line toward the gravity side, keeping the order of what remains.
    void Fall() {
        if (gravity_ == Gravity::None) return;
        for (int line = 0; line < side_; ++line) {
            // The survivors are copied out first because the same pass blanks the line they are
            // written back to.
            std::vector<Cell> kept;
            for (int k = 0; k < side_; ++k) {
                Cell& c = LineCell(line, k);
                if (c.present) kept.push_back(c);
                c = Cell{};
            }
            for (std::size_t k = 0; k < kept.size(); ++k)
                LineCell(line, static_cast<int>(k)) = kept[k];
        }
    }
    // The k-th cell of a line, counted from the gravity side.
    Cell& LineCell(int line, int k) {
        switch (gravity_) {
        case Gravity::Bottom:
            return At(side_ - 1 - k, line);
        case Gravity::Top:
            return At(k, line);
        case Gravity::Right:
            return At(line, side_ - 1 - k);
        default:
            return At(line, k);
        }
    }

    int side_;
    Gravity gravity_;
    std::vector<Cell> cells_;
    std::string failure_;
};

// Random lengths of 2 to 8 letters that fill the board exactly, and random letters from a small alphabet,
// so repeated letters are common.
std::vector<std::u16string> RandomWords(int cells, Random& rand) {
    std::vector<std::u16string> words;
    int left = cells;
    while (left > 0) {
        int length = left <= 8 ? left : rand.Range(2, 9);
        // A single leftover cell would force a one-letter word. With 9 cells left and a drawn
        // length of 8, the length becomes 7 and the last word gets 2 letters.
        if (left - length == 1) length = left >= 4 ? length - 1 : left;
        std::u16string w;
        for (int i = 0; i < length; ++i)
            w.push_back(static_cast<char16_t>(u'A' + rand.Range(0, 5)));
        words.push_back(w);
        left -= length;
    }
    return words;
}

// These three values are enough to rebuild a failing case, since Sweep derives both of its
// generators from the side and the seed.
std::string Describe(int side, Gravity gravity, int seed) {
    return fmt::format("side {} gravity {} seed {}", side, static_cast<int>(gravity), seed);
}

// An ASSERT returns from this function only, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void PlayToTheEnd(const WordBoard& board, Gravity gravity, const std::string& what) {
    Play play(board, gravity);
    ASSERT_EQ(play.Failure(), "") << what;
    for (std::size_t k = 0; k < board.Words().size(); ++k) {
        // The index counts in the board's own word list, which may be ordered differently from the
        // list given to the creator. Each word is taken from what the earlier ones left, so the
        // first failure ends the play.
        ASSERT_TRUE(play.Take(static_cast<int>(k), board.Words()[k]))
            << what << ": word " << k << ": " << play.Failure();
    }
    EXPECT_TRUE(play.Empty()) << what;
}

void Sweep(int seedsPerCase) {
    for (int side = 2; side <= 10; ++side) {
        for (const Gravity gravity :
             {Gravity::None, Gravity::Top, Gravity::Right, Gravity::Bottom, Gravity::Left}) {
            if (gravity == Gravity::None && side > 6) continue;
            for (int seed = 0; seed < seedsPerCase; ++seed) {
                const std::string what = Describe(side, gravity, seed);
                // Gravity is not part of this seed, so for one side and seed all gravities get the
                // same words and the same revealed count.
                Random fixture(static_cast<std::uint64_t>(seed) * 7919u + static_cast<std::uint64_t>(side));
                const auto words = RandomWords(side * side, fixture);
                // The creator has its own generator, so its draws do not depend on how many the
                // fixture made.
                Random rand(static_cast<std::uint64_t>(seed));
                const Level level = Testing::MakeLevel(side, gravity, fixture.Range(0, 6));
                const auto board =
                    WordBoardCreator::Generate(level, words, seed, 999, rand, DifficultyBalance{});
                ASSERT_TRUE(board.has_value()) << what;
                ASSERT_EQ(board->Size(), side * side);
                // Giving both ends of both ranges also compares the word counts, and words that
                // occur twice must come back twice.
                ASSERT_TRUE(std::is_permutation(words.begin(), words.end(), board->Words().begin(),
                                                board->Words().end()))
                    << what;
                ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(*board, gravity, what));
                // The checker sees the bottom-stacked layout, which list order solves falling downward.
                if (gravity != Gravity::None) {
                    // This layout is stacked at the bottom whatever the level's gravity, so it has
                    // to be played with Bottom.
                    ASSERT_NO_FATAL_FAILURE(PlayToTheEnd(board->CreateWordBoardForBoardSolutionsChecker(),
                                                         Gravity::Bottom, what + " (checker layout)"));
                }
            }
        }
    }
}

} // namespace

// Nine sides with five gravities, less the four large sides without gravity, make 41 cases, or
// 2460 boards at 60 seeds each.
TEST(GeneratorSweepTest, EveryBoardPlaysToItsEndInListOrder) {
    Sweep(60);
}

// The long sweep: --gtest_also_run_disabled_tests --gtest_filter='*LongSweep*'
TEST(GeneratorSweepTest, DISABLED_LongSweep) {
    Sweep(2000);
}

TEST(GeneratorSweepTest, SameSeedSameBoard) {
    const Level level = Testing::MakeLevel(6, Gravity::Right, 4);
    Random fixture(5);
    const auto words = RandomWords(36, fixture);
    // Generating draws from the generator it is given, so a shared one would start the second
    // board from a later state.
    Random a(42), b(42);
    const auto first = WordBoardCreator::Generate(level, words, 0, 0, a, DifficultyBalance{});
    const auto second = WordBoardCreator::Generate(level, words, 0, 0, b, DifficultyBalance{});
    // Both results are optional, so they must be checked before they are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Testing::Rows(*first), Testing::Rows(*second));
    EXPECT_EQ(first->Words(), second->Words());
    EXPECT_EQ(first->RevealedTiles(), second->RevealedTiles());
}
