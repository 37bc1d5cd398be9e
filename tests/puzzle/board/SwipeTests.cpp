#include "BoardHarness.h"
#include "platform/core/Random.h"
#include "platform/ui/UIImage.h"

#include <glm/geometric.hpp>

namespace Morvane::Zandrel::Testing {
namespace {

using Platform::PointerPhase;

BoardState Letters(int side) {
    std::vector<std::string> rows;
    for (int r = 0; r < side; ++r) {
        std::string row;
        for (int c = 0; c < side; ++c)
            row.push_back(static_cast<char>('A' + (r * side + c) % 26));
        rows.push_back(row);
    }
    // A word that is not on the board keeps the board in play.
    return MakeBoard(rows, {"QQ"}, {});
}

struct SwipeCase {
    const char* name;
    int side;
    std::vector<int> cells;
    int samplesPerCell; // 1: one pointer sample per tile; 0: one sample every second tile (very fast)
};

class Swipes : public ::testing::TestWithParam<SwipeCase> {};

// Fast swipes whose samples wander up to a fifth of a tile off the tiles' centres still select exactly
// the tiles meant, diagonals included.
TEST_P(Swipes, WobblyFastSwipesSelectTheTilesMeant) {
    const SwipeCase& c = GetParam();
    BoardHarness h;
    h.Show(Letters(c.side));
    Platform::Random random(7);
    for (int attempt = 0; attempt < 12; ++attempt) {
        std::vector<glm::vec2> points;
        const float wobble = 0.2f * h.Cell();
        auto off = [&] { return glm::vec2(random.Range(-wobble, wobble), random.Range(-wobble, wobble)); };
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            const bool sampled = c.samplesPerCell > 0 || i % 2 == 0 || i + 1 == c.cells.size();
            if (sampled) points.push_back(h.CellCentre(c.cells[i]) + off());
        }
        h.Swipe(points, false);
        EXPECT_EQ(h.SelectedCells(), c.cells) << "attempt " << attempt;
        EXPECT_EQ(h.board->SelectedWord().size(), c.cells.size());
        EXPECT_EQ(h.board->ShownLineSegments(), static_cast<int>(c.cells.size()) - 1);
        h.Pointer(PointerPhase::Up, points.back());
        EXPECT_TRUE(h.board->SelectedLetterTiles().empty());
        EXPECT_EQ(h.board->ShownLineSegments(), 0);
        h.Run(0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Swipes,
    ::testing::Values(SwipeCase{"Diagonal3", 3, {0, 4, 8}, 1}, SwipeCase{"AntiDiagonal3", 3, {2, 4, 6}, 1},
                      SwipeCase{"DiagonalZigzag3", 3, {0, 4, 2, 5, 7, 3}, 1},
                      SwipeCase{"DiagonalSkipping3", 3, {6, 4, 2}, 0},
                      SwipeCase{"Diagonal10", 10, {0, 11, 22, 33, 44, 55, 66, 77, 88, 99}, 1},
                      SwipeCase{"DiagonalSkipping10", 10, {90, 81, 72, 63, 54, 45, 36, 27, 18, 9}, 0},
                      SwipeCase{"DiagonalZigzag10", 10, {40, 51, 62, 53, 44, 35, 26, 37, 48, 59}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Selection, BacktrackingRemovesOnlyTheLastTile) {
    BoardHarness h;
    h.Show(Letters(3));
    // A-B-C along the top row, then back over B, then over A.
    h.Swipe({h.CellCentre(0), h.CellCentre(1), h.CellCentre(2)}, false);
    ASSERT_EQ(h.SelectedCells(), (std::vector<int>{0, 1, 2}));
    h.Pointer(PointerPhase::Move, h.CellCentre(1));
    EXPECT_EQ(h.SelectedCells(), (std::vector<int>{0, 1}));
    h.Pointer(PointerPhase::Move, h.CellCentre(0));
    EXPECT_EQ(h.SelectedCells(), (std::vector<int>{0}));
    EXPECT_EQ(h.board->SelectedWord(), u"A");
    h.Pointer(PointerPhase::Up, h.CellCentre(0));
}

TEST(Selection, TilesOutOfReachAreNotAdded) {
    BoardHarness h;
    h.Show(Letters(3));
    LetterBoard& b = *h.board;
    const auto& tiles = b.LetterTiles();
    // Cell 0, then cell 2 (two columns away), then cell 5 (neighbour of nothing selected but 0): only 0
    // stays.
    b.onBeginDrag(tiles[0]);
    b.onDrag(tiles[2]);
    b.onDrag(tiles[8]);
    EXPECT_EQ(h.SelectedCells(), (std::vector<int>{0}));
    // The opposite edge does not wrap round: cell 2 is not beside cell 3.
    b.onEndDrag();
    b.onBeginDrag(tiles[2]);
    b.onDrag(tiles[3]);
    EXPECT_EQ(h.SelectedCells(), (std::vector<int>{2}));
    // A-B-C with A beside C: entering A again does nothing, A is not the second-to-last tile.
    b.onDrag(tiles[4]);
    b.onDrag(tiles[5]);
    b.onDrag(tiles[2]);
    EXPECT_EQ(h.SelectedCells(), (std::vector<int>{2, 4, 5}));
    b.onEndDrag();
}

// A press on a tile the board refuses (a guided board's other tiles) starts no swipe: sliding on over
// tiles it accepts selects none of them, where the rest of the swipe once became a shorter word.
TEST(Selection, ASwipePressedOnARefusedTileSelectsNothing) {
    BoardHarness h;
    h.Show(Letters(3));
    LetterBoard& b = *h.board;
    b.LetterTiles()[0]->SetActive(false);
    h.Swipe({h.CellCentre(0), h.CellCentre(1), h.CellCentre(2)}, false);
    EXPECT_TRUE(h.SelectedCells().empty());
    h.Pointer(PointerPhase::Up, h.CellCentre(2));
    // The next press on an accepted tile swipes as ever.
    h.Swipe({h.CellCentre(1), h.CellCentre(2)}, false);
    EXPECT_EQ(h.SelectedCells(), (std::vector<int>{1, 2}));
    h.Pointer(PointerPhase::Up, h.CellCentre(2));
}

TEST(Selection, LiftingReportsTheEmptyWordAndFlashesTheTiles) {
    BoardHarness h;
    h.Show(Letters(3));
    std::vector<std::u16string> words;
    auto c = LetterBoard::OnSelectedWordChanged.Connect([&](const std::u16string& w) { words.push_back(w); });
    h.Trace({4});
    EXPECT_EQ(words, (std::vector<std::u16string>{u"E", u""}));
    EXPECT_TRUE(h.board->LetterTiles()[4]->FailFlashing());
}

TEST(Selection, WithoutTheLineNoSegmentShows) {
    BoardHarness h;
    h.board->enableLine = false;
    h.Show(Letters(3));
    h.Swipe({h.CellCentre(0), h.CellCentre(4), h.CellCentre(8)}, false);
    EXPECT_EQ(h.SelectedCells().size(), 3u);
    EXPECT_EQ(h.board->ShownLineSegments(), 0);
    EXPECT_FALSE(h.board->LineEnd()->GetObject().ActiveSelf());
    h.Pointer(PointerPhase::Up, h.CellCentre(8));
}

} // namespace
} // namespace Morvane::Zandrel::Testing
