/*
 * Checks the test of whether a board can be finished in whatever order its words are found.
 * CheckBoard returns the verdict and leaves a record with one entry per order examined, in
 * sequence, which the tests read to see how far it went. Boards are mostly laid out by hand; the
 * last test takes generated ones.
 */
#include "puzzle/model/BoardChecker.h"
#include "puzzle/model/BoardFixtures.h"
#include "puzzle/model/WordBoardCreator.h"

#include <gtest/gtest.h>

using namespace Morvane::Zandrel;
using Morvane::Platform::Random;
using Testing::MakeBoard;
using Words = std::vector<std::u16string>;

namespace {

// Drops the verdicts but keeps the sequence, so comparing the result also checks the order of
// examination.
std::vector<Words> Orders(const BoardChecker& checker) {
    std::vector<Words> orders;
    for (const auto& [order, ok] : checker.DictionaryOfHasSolution())
        orders.push_back(order);
    return orders;
}

} // namespace

TEST(BoardCheckerTest, ExaminesEveryOrderInSequence) {
    Random rand(1);
    const WordBoard board = MakeBoard({u"FEG", u"BDH", u"CAI"}, {u"ABC", u"DEF", u"GHI"}, rand);
    BoardChecker checker;
    EXPECT_TRUE(checker.CheckBoard(board));
    // Three words have 3! = 6 orders, taken by their place in the word list. All six appear only
    // because none of them fails.
    EXPECT_EQ(Orders(checker), (std::vector<Words>{{u"ABC", u"DEF", u"GHI"},
                                                   {u"ABC", u"GHI", u"DEF"},
                                                   {u"DEF", u"ABC", u"GHI"},
                                                   {u"DEF", u"GHI", u"ABC"},
                                                   {u"GHI", u"ABC", u"DEF"},
                                                   {u"GHI", u"DEF", u"ABC"}}));
}

TEST(BoardCheckerTest, StopsAtTheFirstOrderThatFails) {
    Random rand(1);
    const WordBoard board = MakeBoard({u"GFC", u"EHB", u"DAI"}, {u"ABC", u"DEF", u"GHI"}, rand);
    BoardChecker checker;
    EXPECT_FALSE(checker.CheckBoard(board));
    // After ABC is taken, DEF and then GHI can still be traced. With GHI next, G is in the top
    // left corner while H has stayed in the bottom row, out of reach, so the second order fails
    // and the other four are not examined.
    ASSERT_EQ(checker.DictionaryOfHasSolution().size(), 2u);
    EXPECT_TRUE(checker.DictionaryOfHasSolution()[0].second);
    EXPECT_EQ(checker.DictionaryOfHasSolution()[1].first, (Words{u"ABC", u"GHI", u"DEF"}));
    EXPECT_FALSE(checker.DictionaryOfHasSolution()[1].second);
}

TEST(BoardCheckerTest, Verdicts) {
    struct Case {
        const char* what;
        std::vector<std::u16string> rows;
        Words words;
        bool ok;
    };
    // In the third case, taking AB drops both D tiles to the bottom row, away from the C in the
    // top corner. The fourth case uses the same rows but passes, since with no order to examine
    // nothing can fail.
    const Case cases[] = {
        // AB has two paths; taking the A beside B's column leaves C and D apart.
        {"one bad path fails the board", {u"BXD", u"BCA", u"AAX"}, {u"AB", u"CD"}, false},
        {"a first word that cannot be traced yet is no failure",
         {u"XAD", u"XCD", u"ACB"},
         {u"AB", u"CD"},
         true},
        {"a later word that cannot be traced fails", {u"CXA", u"ADD", u"AAB"}, {u"AB", u"CD"}, false},
        {"the same word twice has no order", {u"CXA", u"ADD", u"AAB"}, {u"AB", u"AB"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Random rand(1);
        const WordBoard board = MakeBoard(c.rows, c.words, rand);
        BoardChecker checker;
        EXPECT_EQ(checker.CheckBoard(board), c.ok);
        // The board itself is never changed.
        EXPECT_EQ(Testing::Rows(board, true), c.rows);
    }
}

TEST(BoardCheckerTest, JudgesTheBottomLayoutOfATurnedBoard) {
    for (const Gravity g : {Gravity::Top, Gravity::Right, Gravity::Left}) {
        SCOPED_TRACE(static_cast<int>(g));
        Random rand(1);
        WordBoard bad = MakeBoard({u"BXD", u"BCA", u"AAX"}, {u"AB", u"CD"}, rand, g);
        // The same rows give the same verdicts under bottom gravity in the tests above, so turning
        // the board must not alter them.
        bad.TurnTowardGravity();
        WordBoard good = MakeBoard({u"FEG", u"BDH", u"CAI"}, {u"ABC", u"DEF", u"GHI"}, rand, g);
        good.TurnTowardGravity();
        EXPECT_FALSE(BoardChecker().CheckBoard(bad));
        EXPECT_TRUE(BoardChecker().CheckBoard(good));
    }
}

TEST(BoardCheckerTest, NineCellBoardsAsTheLevelStartChecksThem) {
    // Generated boards always pass in list order; the checker must accept some and may refuse others,
    // but never one whose every order it found solvable.
    int accepted = 0;
    // Using the loop index as the seed makes any failure repeatable.
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        Random rand(seed);
        const auto board =
            WordBoardCreator::Generate(Testing::MakeLevel(3, Gravity::Bottom), {u"CAT", u"DOG", u"EMU"}, 0, 0,
                                       rand, DifficultyBalance{});
        ASSERT_TRUE(board);
        BoardChecker checker;
        const bool ok = checker.CheckBoard(*board);
        accepted += ok ? 1 : 0;
        const auto& verdicts = checker.DictionaryOfHasSolution();
        // Both halves are needed: a failure at an early order leaves fewer than six entries, while
        // one at the sixth leaves six with a false verdict at the end.
        EXPECT_EQ(ok, verdicts.size() == 6 && verdicts.back().second);
    }
    // Without this, a checker that refused every board would pass the loop.
    EXPECT_GT(accepted, 0);
}
