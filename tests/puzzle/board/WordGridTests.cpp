/*
 * Checks how the word grid lays out its slots, reveals hints and restores a resumed board. Most
 * tests build a small BoardState, hand it straight to the harness's grid through Setup, and read
 * the slots back. The last test also shows a letter board and then sets the grid up with other
 * words, so that a word can be found on one and be missing from the other. Hints and restored
 * letters feed the same displayed-letter count, which several tests read.
 */
#include "BoardHarness.h"
#include "platform/core/Log.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/BoardColors.h"
#include "puzzle/board/WordLetterTile.h"

#include <algorithm>

namespace Morvane::Zandrel::Testing {
namespace {

// The size is the number of cells, so a 3 x 3 board passes 9. Each word gets its own false in
// foundWords, which keeps the two lists parallel; tests that need a found word replace that list
// before Setup.
BoardState Words(int cells, std::vector<std::string> words) {
    BoardState s;
    s.wordBoardSize = cells;
    for (const auto& w : words) {
        s.words.push_back(Platform::Text::ToU16(w));
        s.foundWords.push_back(false);
    }
    return s;
}

// Words per row, row by row, read from the built rows (slots and spacers).
std::vector<std::vector<int>> RowShape(const WordGrid& grid) {
    std::vector<std::vector<int>> shape;
    for (const Platform::Object* row : grid.RowObjects()) {
        // The count starts with one open word because a row has no spacer before its first slot.
        // Three slots, a spacer and three slots read as {3, 3}; a stray spacer at the end of a row
        // would show up as an extra 0.
        std::vector<int> words{0};
        for (const auto& child : row->Children()) {
            if (child->Name() == "word_space")
                words.push_back(0);
            else
                ++words.back();
        }
        shape.push_back(words);
    }
    return shape;
}

struct RowCase {
    const char* name;
    int cells;
    int words;
    std::vector<std::vector<int>> shape; // letters of each word, row by row
};

class GridRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(GridRows, WordsGoIntoRowsByBoardSize) {
    const RowCase& c = GetParam();
    BoardHarness h;
    std::vector<std::string> words;
    // Each word is one letter three times (AAA, BBB and so on), so every count in the expected
    // shapes is 3 and only the split into rows varies.
    for (int i = 0; i < c.words; ++i)
        words.push_back(std::string(3, static_cast<char>('A' + i)));
    h.grid->Setup(Words(c.cells, words));
    EXPECT_EQ(RowShape(*h.grid), c.shape);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GridRows,
    ::testing::Values(RowCase{"Sixteen", 16, 5, {{3, 3}, {3, 3}, {3}}}, RowCase{"Nine", 9, 3, {{3, 3}, {3}}},
                      RowCase{"Hundred", 100, 14, {{3, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 3}, {3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridLayout, LongRowsShrinkTheSlotsUntilTheyFit) {
    BoardHarness h;
    const BoardState roomy = Words(9, {"AB", "CD"});
    EXPECT_EQ(h.grid->GetTileSize(roomy), h.grid->tileSize + 15.f);
    // Two rows of two 12-letter words in a 960-wide container.
    const BoardState wide = Words(9, {"ABCDEFGHIJKL", "MNOPQRSTUVWX", "BCDEFGHIJKLM", "NOPQRSTUVWXY"});
    const float t = h.grid->GetTileSize(wide);
    // Two 12-letter words make 24 slots in a row. Each word has 11 gaps between its letters, 22
    // together, and one wider space parts the words.
    const float width = 24 * t + h.grid->spaceBetweenLetters * 22 + h.grid->spaceBetweenWords;
    EXPECT_LE(width, 960.f);
    // One more unit per slot would widen the row by 24, and that must no longer fit. The 0.001
    // absorbs float rounding.
    EXPECT_GT(width + 24 + 0.001f, 960.f) << "shrinks by whole units, no further than needed";
}

TEST(GridHints, LetterHintsTakeFirstLettersLast) {
    BoardHarness h;
    h.grid->Setup(Words(9, {"AB", "CD"}));
    // -2 is neither an index nor the -1 that reports nothing left, so a call that fails to write
    // its results is noticed.
    int w = -2, l = -2;
    ASSERT_TRUE(h.grid->DisplayNextHint(w, l));
    // The second letters, B and D, go before A and C. Only the letter index is checked, so the
    // order of the words stays open.
    EXPECT_EQ(l, 1);
    ASSERT_TRUE(h.grid->DisplayNextHint(w, l));
    EXPECT_EQ(l, 1);
    // Only first letters left.
    ASSERT_TRUE(h.grid->DisplayNextHint(w, l));
    EXPECT_EQ(l, 0);
    ASSERT_TRUE(h.grid->DisplayNextHint(w, l));
    EXPECT_EQ(l, 0);
    // All four letters are out, so the fifth call fails and sets both results to -1.
    EXPECT_FALSE(h.grid->DisplayNextHint(w, l));
    EXPECT_EQ(w, -1);
    EXPECT_EQ(l, -1);
    EXPECT_EQ(h.grid->numberOfLettersDisplayed(), 4);
}

TEST(GridHints, WordHintShowsTheFirstWordNotShownAndHintAtRefusesShownSlots) {
    BoardHarness h;
    h.grid->Setup(Words(9, {"CAT", "DOG"}));
    EXPECT_TRUE(h.grid->DisplayHintAt(0, 1));
    EXPECT_FALSE(h.grid->DisplayHintAt(0, 1));
    int w = -2;
    ASSERT_TRUE(h.grid->DisplayNextHintWord(w));
    // CAT already shows its A, but a partly shown word still counts as not shown, so it comes
    // before DOG.
    EXPECT_EQ(w, 0);
    ASSERT_TRUE(h.grid->DisplayNextHintWord(w));
    EXPECT_EQ(w, 1);
    EXPECT_FALSE(h.grid->DisplayNextHintWord(w));
    EXPECT_EQ(w, -1);
    // The hinted letter is read only after two seconds of frames, unlike restored letters, which
    // must be there right after Setup.
    h.Run(2.f);
    const auto& slots = *h.grid->SlotsOf(u"DOG");
    EXPECT_EQ(slots[2]->LetterText()->Text(), "G");
}

// The punch adds (1.05, 1.05) to the slot's scale at its height and settles back.
TEST(GridHints, ARevealedLetterPunchesItsSlotToAboutTwiceItsSize) {
    BoardHarness h;
    h.grid->Setup(Words(9, {"CAT"}));
    ASSERT_TRUE(h.grid->DisplayHintAt(0, 1));
    const Platform::Object& slot = (*h.grid->SlotsOf(u"CAT"))[1]->GetObject();
    float peak = 0.f;
    // The scale ends where it began, so the peak has to be caught frame by frame. 100 frames cover
    // about 1.7 seconds, enough for the punch to settle too.
    for (int frame = 0; frame < 100; ++frame) {
        h.engine->Frame(1.f / 60.f);
        peak = std::max(peak, slot.localScale.x);
    }
    // The full height is 1 + 1.05 = 2.05; the lower bound allows for frames that fall on either
    // side of the peak.
    EXPECT_GT(peak, 1.9f);
    EXPECT_NEAR(slot.localScale.x, 1.f, 1e-3f);
}

// Only the letter takes the board tile's colour; the face stays the slot's own.
TEST(GridRestore, AWordRestoredAsFoundKeepsItsFaceColour) {
    BoardHarness h;
    BoardState s = Words(9, {"CAT", "DOG"});
    s.foundWords = {true, false};
    h.grid->Setup(s);
    const WordLetterTile& slot = *(*h.grid->SlotsOf(u"CAT"))[0];
    const BoardColors colors = BoardColors::Active();
    EXPECT_EQ(slot.backgroundImage->color, colors.wordTileBackgroundNormalColor);
    EXPECT_EQ(slot.LetterText()->color, colors.letterTileLetterNormalColor);
}

TEST(GridRestore, AResumedBoardShowsFoundWordsAndHintLettersAtOnce) {
    BoardHarness h;
    BoardState s = Words(9, {"CAT", "DOG"});
    s.foundWords = {true, false};
    s.hintLettersShown = {{1, 0}, {0, 2}, {7, 7}};
    h.grid->Setup(s);
    // The pairs are word, then letter. CAT gives 3 letters and {1, 0} adds the D of DOG; {0, 2} is
    // CAT's T, already shown and not counted twice, and {7, 7} lies outside the words and is
    // ignored. That makes 4.
    EXPECT_EQ(h.grid->numberOfLettersDisplayed(), 4);
    EXPECT_EQ((*h.grid->SlotsOf(u"DOG"))[0]->LetterText()->Text(), "D");
    EXPECT_EQ((*h.grid->SlotsOf(u"CAT"))[2]->LetterText()->Text(), "T");
}

TEST(GridFound, AWordNotOnTheGridHidesItsTilesAndSaysSo) {
    BoardHarness h;
    h.Show(MakeBoard({"DOG", "XYZ", "QRS"}, {"DOG"}, {{0, 1, 2}}));
    h.grid->Setup(Words(9, {"CAT"}));
    // The error count is shared by the whole program, so only its growth from here means anything.
    const int errors = Platform::Log::ErrorCount();
    h.Trace({0, 1, 2});
    h.Run(2.f);
    EXPECT_EQ(Platform::Log::ErrorCount(), errors + 1);
    EXPECT_FALSE(h.board->LetterTiles()[0]->GetObject().ActiveSelf());
    // The board's only word has been traced, yet no completion may be reported.
    EXPECT_EQ(h.completions, 0);
}

} // namespace
} // namespace Morvane::Zandrel::Testing
