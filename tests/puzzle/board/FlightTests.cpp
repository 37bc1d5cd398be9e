#include "BoardHarness.h"
#include "puzzle/board/WordLetterTile.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Morvane::Zandrel::Testing {
namespace {

// Top to bottom: CAT runs down the first column, YZW through the middle, SUN down the last column.
//   D O G S
//   C Y Z U
//   A V W N
//   T R Q P
BoardState FourByFour() {
    return MakeBoard({"DOGS", "CYZU", "AVWN", "TRQP"}, {"CAT", "YZW", "SUN"},
                     {{4, 8, 12}, {5, 6, 10}, {3, 7, 11}});
}

// Every tile sits in the cell its index names, and its cell holds it.
void ExpectTilesInTheirCells(const BoardHarness& h) {
    const auto& tiles = h.board->LetterTiles();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        if (!tiles[k]) continue;
        EXPECT_EQ(tiles[k]->TileIndex(), static_cast<int>(k));
        EXPECT_EQ(tiles[k]->GetObject().Parent(), h.board->GridCells()[k]);
        if (!tiles[k]->Found()) {
            EXPECT_NEAR(
                glm::distance(tiles[k]->GetObject().WorldPosition(), h.CellCentre(static_cast<int>(k))), 0.f,
                0.5f)
                << "tile " << k;
        }
    }
}

std::u16string Column(const BoardHarness& h, int column) {
    std::u16string letters;
    const int side = h.board->CurrentBoardSize();
    for (int r = 0; r < side; ++r) {
        const LetterTile* t = h.board->LetterTiles()[static_cast<std::size_t>(r * side + column)];
        letters.push_back(t->Found() ? u'_' : t->Letter());
    }
    return letters;
}

TEST(Flights, TwoWordsInFlightAtOnceBothLandAndTheTilesSettle) {
    BoardHarness h;
    h.Show(FourByFour());
    h.Trace({4, 8, 12});
    h.Trace({3, 7, 11});
    // Both words are still flying when the second one is traced.
    ASSERT_EQ(h.wordsFound, 2);
    EXPECT_EQ(h.relocations, 0);
    EXPECT_GT(h.grid->FlightsInProgress(), 3);
    h.Run(2.f);
    EXPECT_EQ(h.relocations, 2);
    EXPECT_EQ(h.grid->FlightsInProgress(), 0);
    EXPECT_EQ(h.noSolutions, 0);
    // Each found tile lies over its slot, and the slots show their letters.
    for (const char16_t* word : {u"CAT", u"SUN"}) {
        const auto& slots = *h.grid->SlotsOf(word);
        for (const WordLetterTile* slot : slots)
            EXPECT_TRUE(slot->Displayed());
    }
    int landed = 0;
    for (const LetterTile* t : h.board->LetterTiles())
        if (t && t->Found()) {
            const auto& slots = *h.grid->SlotsOf(
                t->Letter() == u'C' || t->Letter() == u'A' || t->Letter() == u'T' ? std::u16string(u"CAT")
                                                                                  : std::u16string(u"SUN"));
            bool over = false;
            for (const WordLetterTile* slot : slots)
                over = over || glm::distance(slot->GetObject().WorldPosition(),
                                             t->GetObject().WorldPosition()) < 0.5f;
            EXPECT_TRUE(over) << "letter " << static_cast<char>(t->Letter());
            ++landed;
        }
    EXPECT_EQ(landed, 6);
    // The two emptied columns fell: found tiles on top, the rest packed at the bottom in order.
    EXPECT_EQ(Column(h, 0), u"___D");
    EXPECT_EQ(Column(h, 3), u"___P");
    EXPECT_EQ(Column(h, 1), u"OYVR");
    ExpectTilesInTheirCells(h);
    EXPECT_EQ(h.grid->numberOfLettersDisplayed(), 6);
}

// The last word traced while the one before it still flies: the first landing lets tiles fall under the
// second word's flight, and the board completes once, with nothing reported stranded.
TEST(Flights, TheLastWordTracedDuringAFlightCompletesTheBoardOnce) {
    BoardHarness h;
    h.Show(MakeBoard({"DOGS", "CYZU", "AVWN", "TRQP"}, {"CAT", "SUN"}, {{4, 8, 12}, {3, 7, 11}}));
    h.Trace({4, 8, 12});
    h.Run(0.1f);
    h.Trace({3, 7, 11});
    ASSERT_GT(h.grid->FlightsInProgress(), 0);
    EXPECT_EQ(h.completions, 0);
    h.Run(3.f);
    EXPECT_EQ(h.completions, 1);
    EXPECT_EQ(h.relocations, 1);
    EXPECT_EQ(h.noSolutions, 0);
    EXPECT_EQ(h.grid->FlightsInProgress(), 0);
    EXPECT_TRUE(h.board->LevelCompleted());
    EXPECT_EQ(h.grid->numberOfLettersDisplayed(), 6);
}

// Letter i lands 0.7 + 0.05 i s after the word is found; the fall follows the last landing at once, and
// the landed tile bounces after it.
TEST(Flights, TheFallFollowsTheLastLandingAndTheTileBouncesAfterIt) {
    BoardHarness h;
    h.Show(FourByFour());
    const Platform::Object& last = h.board->LetterTiles()[12]->GetObject();
    h.Trace({4, 8, 12});
    float fellAt = -1.f, landedScale = 0.f, peak = 0.f;
    for (float t = 0; t < 1.6f; t += 1.f / 60.f) {
        h.engine->Frame(1.f / 60.f);
        if (h.relocations > 0 && fellAt < 0) {
            fellAt = t;
            landedScale = last.localScale.x;
        }
        if (fellAt >= 0) peak = std::max(peak, last.localScale.x);
    }
    EXPECT_NEAR(fellAt, 0.8f, 0.05f);
    EXPECT_GT(peak, landedScale + 0.08f);
    EXPECT_NEAR(last.localScale.x, landedScale, 0.01f);
}

TEST(Flights, TheLastWordCompletesTheBoardWithoutAFall) {
    BoardHarness h;
    h.Show(MakeBoard({"DOG", "XYZ", "QRS"}, {"DOG"}, {{0, 1, 2}}));
    h.Trace({0, 1, 2});
    h.Run(3.f);
    EXPECT_EQ(h.completions, 1);
    EXPECT_EQ(h.relocations, 0);
    EXPECT_TRUE(h.board->LevelCompleted());
}

TEST(Flights, ANewBoardDuringAFlightEndsIt) {
    BoardHarness h;
    h.Show(FourByFour());
    h.Trace({4, 8, 12});
    ASSERT_GT(h.grid->FlightsInProgress(), 0);
    h.Show(FourByFour());
    EXPECT_EQ(h.grid->FlightsInProgress(), 0);
    EXPECT_EQ(h.relocations, 0);
    // The new board plays normally.
    h.Trace({5, 6, 10});
    h.Run(2.f);
    EXPECT_EQ(h.relocations, 1);
    ExpectTilesInTheirCells(h);
}

// Finding CAT drops D three rows, away from O and G: no word is left to trace. A retry (the same board set
// up again) plays to the end.
TEST(DeadEnd, AFallThatStrandsTheLastWordIsReportedAndARetryPlaysOn) {
    BoardHarness h;
    const BoardState start =
        MakeBoard({"DOGX", "CYZW", "AVUS", "TRQP"}, {"CAT", "DOG"}, {{4, 8, 12}, {0, 1, 2}});
    h.Show(start);
    h.Trace({4, 8, 12});
    h.Run(2.f);
    EXPECT_EQ(h.noSolutions, 1);
    EXPECT_FALSE(h.board->stillSolution());
    EXPECT_EQ(Column(h, 0), u"___D");

    h.Show(start);
    EXPECT_EQ(h.board->FoundWords().size(), 0u);
    h.Trace({0, 1, 2});
    h.Run(2.f);
    h.Trace({4, 8, 12});
    h.Run(3.f);
    EXPECT_EQ(h.noSolutions, 1);
    EXPECT_EQ(h.completions, 1);
}

TEST(DeadEnd, AResumedBoardWithAWordFoundIsTestedAtSetUp) {
    BoardHarness h;
    // CAT found already; D sits far from O.
    BoardState s = MakeBoard({".OGX", ".YZW", ".VUS", "DRQP"}, {"CAT", "DOG"}, {{}, {12, 1, 2}});
    s.foundWords = {true, false};
    h.Show(s);
    EXPECT_EQ(h.noSolutions, 1);
    // With nothing found yet the same layout is not tested.
    s.foundWords = {false, false};
    s.words = {u"DOG", u"OGX"};
    h.Show(s);
    EXPECT_EQ(h.noSolutions, 1);
}

struct FallCase {
    const char* name;
    int gravity;
    std::vector<int> found; // cells traced as one word
    std::vector<std::string> after;
};

class Falls : public ::testing::TestWithParam<FallCase> {};

// Rows after the word is found, '_' for a found tile. The unfound tiles keep their order, packed
// against the gravity side.
TEST_P(Falls, TilesPackAgainstTheGravitySide) {
    const FallCase& c = GetParam();
    BoardHarness h;
    std::string word;
    const std::vector<std::string> rows{"ABCD", "EFGH", "IJKL", "MNOP"};
    for (int k : c.found)
        word.push_back(rows[static_cast<std::size_t>(k / 4)][static_cast<std::size_t>(k % 4)]);
    h.Show(MakeBoard(rows, {word, "ZZZ"}, {c.found, {}}, c.gravity));
    h.Trace(c.found);
    h.Run(2.f);
    ASSERT_EQ(h.relocations, 1);
    std::vector<std::string> after;
    for (int r = 0; r < 4; ++r) {
        std::string row;
        for (int col = 0; col < 4; ++col) {
            const LetterTile* t = h.board->LetterTiles()[static_cast<std::size_t>(r * 4 + col)];
            row.push_back(t->Found() ? '_' : static_cast<char>(t->Letter()));
        }
        after.push_back(row);
    }
    EXPECT_EQ(after, c.after);
    ExpectTilesInTheirCells(h);
}

INSTANTIATE_TEST_SUITE_P(Gravity, Falls,
                         ::testing::Values(FallCase{"Bottom", 3, {5, 9}, {"A_CD", "E_GH", "IBKL", "MNOP"}},
                                           FallCase{"Top", 1, {5, 9}, {"ABCD", "ENGH", "I_KL", "M_OP"}},
                                           FallCase{"Right", 2, {5, 6}, {"ABCD", "__EH", "IJKL", "MNOP"}},
                                           FallCase{"Left", 4, {5, 6}, {"ABCD", "EH__", "IJKL", "MNOP"}},
                                           FallCase{"None", 0, {4, 9}, {"ABCD", "_FGH", "I_KL", "MNOP"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FoundWord, AWordTracedAlongOtherTilesTakesTheirLabels) {
    BoardHarness h;
    // Two A tiles: the labels say CAT uses the A in cell 5, the player takes the A in cell 4.
    h.Show(MakeBoard({"CXY", "AAZ", "TQR"}, {"CAT", "QAZ"}, {{0, 5, 6}, {7, 4, 8}}));
    h.Trace({0, 4, 6});
    const auto& tiles = h.board->LetterTiles();
    ASSERT_EQ(h.wordsFound, 1);
    // Cell 4 now carries (CAT, 2); cell 5 took its former label (QAZ, 2).
    EXPECT_EQ(tiles[4]->WordIndex(), 0);
    EXPECT_EQ(tiles[4]->CharPositionInWord(), 2);
    EXPECT_EQ(tiles[5]->WordIndex(), 1);
    EXPECT_EQ(tiles[5]->CharPositionInWord(), 2);
}

TEST(FoundWord, AFoundWordTracedAgainFlashesAndFindsNothing) {
    BoardHarness h;
    BoardState s = MakeBoard({"DOG", "XYZ", "QRS"}, {"DOG", "XYZ"}, {{0, 1, 2}, {3, 4, 5}});
    s.foundWords = {true, false};
    h.Show(s);
    h.Trace({0, 1, 2});
    EXPECT_EQ(h.wordsFound, 0);
    EXPECT_TRUE(h.board->LetterTiles()[0]->FailFlashing());
}

TEST(BoardHint, APulseRunningRefusesTheNextHintUntilItEnds) {
    BoardHarness h;
    h.Show(FourByFour());
    int word = -2;
    ASSERT_TRUE(h.board->DisplayNextHintBoard(word));
    EXPECT_EQ(word, 0);
    EXPECT_TRUE(h.board->LetterTiles()[4]->HintPulsing());
    EXPECT_FALSE(h.board->DisplayNextHintBoard(word));
    EXPECT_EQ(word, -1);
    // The pulse runs ten loops of a second; then the board takes hints again.
    h.Run(10.5f);
    EXPECT_FALSE(h.board->HintBoardActive());
    EXPECT_TRUE(h.board->DisplayNextHintBoard(word));
}

// A tile held selected sways until a fall or the board hint's pulse moves it.
struct SwayCase {
    const char* name;
    int held; // the cell pressed and held
    void (*act)(BoardHarness&);
};

class SwayEnds : public ::testing::TestWithParam<SwayCase> {};

TEST_P(SwayEnds, WhenTheHeldTileIsMovedOtherwise) {
    const SwayCase& c = GetParam();
    BoardHarness h;
    h.Show(FourByFour());
    LetterTile* held = h.board->LetterTiles()[static_cast<std::size_t>(c.held)];
    c.act(h);
    h.Swipe({h.CellCentre(c.held)}, false);
    h.Run(0.2f);
    ASSERT_TRUE(held->Wobbling());
    h.Run(1.f);
    EXPECT_TRUE(held->Selected());
    EXPECT_FALSE(held->Wobbling());
}

INSTANTIATE_TEST_SUITE_P(Moves, SwayEnds,
                         ::testing::Values(
                             // D sits over CAT's column: CAT lands, D falls.
                             SwayCase{"Fall", 0,
                                      [](BoardHarness& h) {
                                          h.Trace({4, 8, 12});
                                      }},
                             // C starts CAT: the board hint lights it.
                             SwayCase{"BoardHint", 4,
                                      [](BoardHarness& h) {
                                          h.board->Invoke("hint", 0.3f, [&h] {
                                              int word = -1;
                                              h.board->DisplayNextHintBoard(word);
                                          });
                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Morvane::Zandrel::Testing
