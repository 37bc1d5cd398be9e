/*
 * Checks when the board generator gives no board, what it reports on the way, and how its chain
 * and revealed-letter steps treat small hand-made inputs. Chain and Cells turn positions into
 * tiles and back, Events records what the generator reports, and Reveal builds a small board just
 * to draw its revealed letters. Random draws come from fixed seeds, so a failure repeats. Letter
 * labels on tiles count from 1, while the letter in a revealed pair counts from 0.
 */
#include "puzzle/model/BoardFixtures.h"
#include "puzzle/model/WordBoardCreator.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

using namespace Morvane::Zandrel;
using Morvane::Platform::Random;
using Testing::MakeLevel;
using Pos = WordTile::Position;

namespace {

// Each report becomes one row: the two leading strings, then its values.
struct Events {
    std::vector<std::vector<std::string>> seen;
    // The returned function keeps a pointer to this object, so the Events must stay in place for
    // as long as the sink may be called.
    WordBoardCreator::DesignEvent Sink() {
        return [this](const std::string& e, const std::string& p, const std::vector<std::string>& v) {
            std::vector<std::string> row{e, p};
            row.insert(row.end(), v.begin(), v.end());
            seen.push_back(row);
        };
    }
};

// Tiles are labelled 1, 2, 3 in list order and share one letter and one word, so only their cells
// make a difference.
std::vector<WordTile> Chain(std::initializer_list<Pos> cells) {
    std::vector<WordTile> chain;
    int i = 1;
    for (const Pos p : cells)
        chain.emplace_back(u'A', i++, 0, p);
    return chain;
}

// Drops letters and labels, so that tests compare the cells and their order alone.
std::vector<WordTile::Position> Cells(const std::vector<WordTile>& chain) {
    std::vector<Pos> cells;
    for (const auto& t : chain)
        cells.push_back(t.position);
    return cells;
}

// No tile is placed before the draw, so the result depends on the words, the revealed count, the
// balance and the seed.
std::vector<WordBoard::RevealedTile> Reveal(int revealed, std::vector<std::u16string> words,
                                            std::uint64_t seed, const DifficultyBalance& balance = {}) {
    Random rand(seed);
    WordBoard board(MakeLevel(3, Gravity::Bottom, revealed), std::move(words), rand);
    board.SetRevealedTilesReady(balance);
    return board.RevealedTiles();
}

const std::vector<std::u16string> ThreeWords{u"ABC", u"DEF", u"GHI"};

} // namespace

// Ten letters cannot fit nine cells. The replay generator makes the one draw that shuffling two
// words takes, and equal next draws then show that the refused call used up nothing more.
TEST(GeneratorTest, TooManyLettersGivesNoBoardAfterOneShuffle) {
    Events events;
    Random rand(11), replay(11);
    EXPECT_FALSE(WordBoardCreator::Generate(MakeLevel(3, Gravity::Bottom), {u"ABCDE", u"FGHIJ"}, 0, 0, rand,
                                            {}, events.Sink()));
    EXPECT_TRUE(events.seen.empty());
    replay.Range(0, 2);
    EXPECT_EQ(rand.Range(0, 1 << 30), replay.Range(0, 1 << 30));
}

// Six letters on nine cells leave three empty however they are placed, so no attempt can succeed.
// Each report comes from an attempt that placed both words, hence no more reports than
// MaxAttempts.
TEST(GeneratorTest, WordsThatLeaveCellsEmptyReportEveryFullPlacement) {
    Events events;
    Random rand(5);
    const auto board = WordBoardCreator::Generate(MakeLevel(3, Gravity::Bottom), {u"ABC", u"DEF"}, 0, 0, rand,
                                                  {}, events.Sink());
    EXPECT_FALSE(board.has_value());
    ASSERT_GT(events.seen.size(), 9000u);
    EXPECT_LE(events.seen.size(), static_cast<std::size_t>(WordBoardCreator::MaxAttempts));
    EXPECT_EQ(events.seen.front(),
              (std::vector<std::string>{"BoardCreator", "FailedToChecklettersAssigned", "01005"}));
}

TEST(GeneratorTest, BadSizesAndEmptyWordsGiveNoBoard) {
    Random rand(1);
    // The largest int stands for sides whose square does not fit an int.
    for (const int side : {0, -3, WordBoard::MaxSide + 1, std::numeric_limits<int>::max()}) {
        Level level = MakeLevel(3, Gravity::Bottom);
        level.SetWidth(side);
        EXPECT_FALSE(WordBoardCreator::Generate(level, {u"AB"}, 0, 0, rand, {}));
    }
    // These calls reach TryToAddWord directly: one word has no letters, the other has five for a
    // board of four cells.
    const WordBoard empty(MakeLevel(2, Gravity::Bottom), {u""}, rand);
    EXPECT_FALSE(WordBoardCreator::TryToAddWord(u"", 0, empty));
    EXPECT_FALSE(WordBoardCreator::TryToAddWord(u"ABCDE", 0, empty));
}

TEST(GeneratorTest, BoardCarriesTheSeedAndShuffledWords) {
    Random rand(8);
    const auto board = WordBoardCreator::Generate(MakeLevel(3, Gravity::Bottom), ThreeWords, 17, 999, rand,
                                                  DifficultyBalance{});
    ASSERT_TRUE(board);
    // The seed stored in the board is the number passed in, not the one the generator was built
    // from.
    EXPECT_EQ(board->RandomNumberSeed(), 17);
    EXPECT_TRUE(std::is_permutation(ThreeWords.begin(), ThreeWords.end(), board->Words().begin()));
    for (const auto& t : board->WordTiles()) {
        ASSERT_GE(t.wordIndex, 0);
        // The word index refers to the board's shuffled list, not to ThreeWords, and label 1 is
        // the letter at index 0.
        EXPECT_EQ(board->Words()[static_cast<std::size_t>(t.wordIndex)]
                                [static_cast<std::size_t>(t.letterPositionInWord - 1)],
                  t.letter);
    }
}

TEST(GeneratorTest, ChainTest) {
    struct Case {
        std::vector<WordTile> chain;
        bool ok;
    };
    // The first chain steps diagonally and then straight up. The second jumps over a cell and the
    // third stays on one, so neither is a path. One tile or none has no step that could fail.
    const Case cases[] = {
        {Chain({Pos(0, 0), Pos(1, 1), Pos(1, 2)}), true},
        {Chain({Pos(0, 0), Pos(0, 2)}), false},
        {Chain({Pos(1, 1), Pos(1, 1)}), false},
        {Chain({Pos(2, 2)}), true},
        {Chain({}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordBoardCreator::IsSolution(c.chain), c.ok);
}

TEST(GeneratorTest, InsertionShiftsTheChainInItsColumn) {
    const auto chain = Chain({Pos(2, 0), Pos(2, 1)});
    const WordTile tile(u'B', 3, 0, Pos(2, 0));
    const auto moved = WordBoardCreator::WordTilesMoveInSwypeList(chain, tile);
    // The new tile takes (2, 0) and lifts the other two by one, but it stays last in the chain.
    // The step from (2, 2) to (2, 0) then spans two cells, so the word can no longer be traced.
    EXPECT_EQ(Cells(moved), (std::vector<Pos>{Pos(2, 1), Pos(2, 2), Pos(2, 0)}));
    EXPECT_FALSE(WordBoardCreator::IsSolution(moved));
    EXPECT_EQ(Cells(chain), (std::vector<Pos>{Pos(2, 0), Pos(2, 1)}));
    // Tiles of other columns and below the new tile stay.
    const auto other = WordBoardCreator::WordTilesMoveInSwypeList(Chain({Pos(1, 0), Pos(2, 0)}),
                                                                  WordTile(u'C', 3, 0, Pos(2, 1)));
    EXPECT_EQ(Cells(other), (std::vector<Pos>{Pos(1, 0), Pos(2, 0), Pos(2, 1)}));
}

TEST(GeneratorTest, RevealedLetters) {
    bool sawFirstLetter = false;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const auto three = Reveal(3, ThreeWords, seed);
        ASSERT_EQ(three.size(), 3u);
        EXPECT_EQ(std::set(three.begin(), three.end()).size(), 3u);
        for (const auto& [w, l] : three)
            EXPECT_GT(l, 0) << "3 <= 9 - 3 keeps first letters hidden";
        // Eight is more than the six letters that are not first in their word, so first letters
        // join the draw.
        for (const auto& [w, l] : Reveal(8, ThreeWords, seed))
            sawFirstLetter |= l == 0;
    }
    EXPECT_TRUE(sawFirstLetter);
    // The board has only nine letters, so asking for 20 must still give each of them.
    const auto all = Reveal(20, ThreeWords, 3);
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), 9u);
    EXPECT_TRUE(Reveal(0, ThreeWords, 3).empty());
    EXPECT_TRUE(Reveal(-2, ThreeWords, 3).empty());
}

TEST(GeneratorTest, RevealedLettersBalanceWithThePlayersStanding) {
    struct Case {
        int boards, coins, ratio, price, multiplier;
        std::size_t expected;
    };
    constexpr int big = std::numeric_limits<int>::max();
    // The count drops only above 50 boards and above price times multiplier, here 75 * 3 = 225
    // coins. Three letters at ratio 2 give 2, and at ratio 3 give 1. In the last two rows the
    // product leaves the int range: a huge threshold keeps all three letters, a hugely negative
    // one is passed and gives 2.
    const Case cases[] = {
        {51, 226, 2, 75, 3, 2},
        {51, 225, 2, 75, 3, 3},
        {50, 999, 2, 75, 3, 3},
        {51, 226, 3, 75, 3, 1},
        // Remote values that cannot divide leave the count as it is; none may overflow.
        {51, 226, 0, 75, 3, 3},
        {51, 226, -4, 75, 3, 3},
        {big, big, 2, big, big, 3},
        {big, big, 2, -big, big, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boards << " boards, " << c.coins << " coins, ratio " << c.ratio);
        DifficultyBalance balance;
        balance.numOfBoardsPlayed = c.boards;
        balance.hardCurrencyBalance = c.coins;
        balance.ratioToDecreaseDifficulty = c.ratio;
        balance.hintPrice = c.price;
        balance.multiplierPowerUpPriceDifficulty = c.multiplier;
        EXPECT_EQ(Reveal(3, ThreeWords, 1, balance).size(), c.expected);
    }
}

TEST(GeneratorTest, RevealedLettersStayInsideTheirWords) {
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        // First letters are excluded here, and a one-letter word has nothing past its first.
        for (const auto& [w, l] : Reveal(5, {u"A", u"BCDEFGHI"}, seed)) {
            // Only the eight-letter word can be drawn from, at letter indices 1 to 7.
            EXPECT_EQ(w, 1);
            EXPECT_GE(l, 1);
            EXPECT_LT(l, 8);
        }
        // Fewer letters than asked for: every letter once, and the draws end.
        EXPECT_EQ(Reveal(20, {u"AB"}, seed).size(), 2u);
    }
}
