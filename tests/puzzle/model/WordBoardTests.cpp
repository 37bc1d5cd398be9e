/*
 * Checks the board's cells, columns and flat tile list, and the copies made from it by removing a
 * word or turning the layout. Positions count y up from the bottom, while the flat list and the
 * rows passed to MakeBoard or returned by Rows start at the top. Tiles added one by one reach the
 * flat list through SetWordTilesReady. Tests that compare layouts go through Rows, so a wrong turn
 * or fall shows as misplaced letters.
 */
#include "platform/core/Guard.h"
#include "puzzle/model/BoardFixtures.h"
#include "puzzle/model/WordBoard.h"

#include <gtest/gtest.h>

using namespace Morvane::Zandrel;
using Morvane::Platform::Random;
using Testing::MakeBoard;
using Testing::MakeLevel;
using Testing::Rows;
using Pos = WordTile::Position;
using RowList = std::vector<std::u16string>;

namespace {

// Label and word index are fixed, because these tests look only at letters and places.
WordTile TileAt(int x, int y, char16_t letter = u'A') {
    return WordTile(letter, 1, 0, Pos(x, y));
}

} // namespace

TEST(WordBoardTest, EmptyBoardQueries) {
    Random rand(1);
    const WordBoard b(MakeLevel(3, Gravity::Bottom), {u"ABC"}, rand);
    EXPECT_EQ(b.GetEmptyCellsInBoard(), 9);
    EXPECT_EQ(b.Id(), "01005");
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(b.ColumnHeight(x), 0);
        EXPECT_TRUE(b.IsPositionNotFlying(Pos(x, 0)));
        // On an empty column only the bottom cell is supported. IsPositionInColumn accepts even
        // height 2 there, so it does not ask for support.
        EXPECT_FALSE(b.IsPositionNotFlying(Pos(x, 1)));
        EXPECT_TRUE(b.IsPositionInColumn(Pos(x, 2)));
    }
    EXPECT_FALSE(b.IsPositionOnBoard(Pos(3, 0)));
    EXPECT_FALSE(b.IsPositionOnBoard(Pos(0, -1)));
    EXPECT_THROW(b.Tile(3, 0), Morvane::Platform::CheckFailure);
}

// The board's id is the key its saved state is stored and looked up under, so it is the level id text.
TEST(WordBoardTest, IdIsTheLevelIdText) {
    Random rand(1);
    // The number is padded to five digits but never cut, and a minus sign comes on top of the
    // five.
    const std::pair<int, const char*> cases[] = {{42, "00042"}, {999005, "999005"}, {-1, "-00001"}};
    for (const auto& [id, text] : cases)
        EXPECT_EQ(WordBoard(MakeLevel(3, Gravity::Bottom, 0, id), {u"ABC"}, rand).Id(), text) << id;
}

TEST(WordBoardTest, InsertionPushesTheColumnUp) {
    Random rand(1);
    WordBoard b(MakeLevel(3, Gravity::Bottom), {u"ABC"}, rand);
    b.AddWordTile(TileAt(1, 0, u'A'));
    b.AddWordTile(TileAt(1, 1, u'B'));
    // C goes in under A and B, so A moves to height 1 and B to height 2. Their stored positions
    // must move along with them.
    b.AddWordTile(TileAt(1, 0, u'C'));
    EXPECT_EQ(b.Tile(1, 0).letter, u'C');
    EXPECT_EQ(b.Tile(1, 1).letter, u'A');
    EXPECT_EQ(b.Tile(1, 1).position, Pos(1, 1));
    EXPECT_EQ(b.Tile(1, 2).letter, u'B');
    EXPECT_EQ(b.Tile(1, 2).position, Pos(1, 2));
    EXPECT_EQ(b.ColumnHeight(1), 3);
    EXPECT_FALSE(b.IsPositionInColumn(Pos(1, 0)));
    // A full column or a cell above the stack is refused rather than written out of bounds.
    EXPECT_THROW(b.AddWordTile(TileAt(1, 0)), Morvane::Platform::CheckFailure);
    // Column 0 is still empty, so a tile at height 2 would have nothing beneath it.
    EXPECT_THROW(b.AddWordTile(TileAt(0, 2)), Morvane::Platform::CheckFailure);
}

TEST(WordBoardTest, WithoutGravityTilesStayWherePut) {
    Random rand(1);
    WordBoard b(MakeLevel(3, Gravity::None), {u"AB"}, rand);
    // With Bottom gravity this first tile would be refused, as nothing lies below it.
    b.AddWordTile(TileAt(2, 2, u'A'));
    b.AddWordTile(TileAt(2, 0, u'B'));
    EXPECT_EQ(b.Tile(2, 2).letter, u'A');
    EXPECT_EQ(b.Tile(2, 0).letter, u'B');
    EXPECT_TRUE(b.IsCellEmpty(2, 1));
    // The height is the number of tiles, not the topmost row: heights 0 and 2 are filled, which
    // makes 2.
    EXPECT_EQ(b.ColumnHeight(2), 2);
}

TEST(WordBoardTest, FlatteningPutsTheTopRowFirst) {
    Random rand(1);
    WordBoard b(MakeLevel(3, Gravity::Bottom), {u"ABCDEFGHI"}, rand);
    const std::u16string letters = u"ABCDEFGHI";
    // Each column is filled from the bottom up, since a tile must rest on the stack. Column 0 gets
    // A, B, C upward, so the top row reads C, F, I.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            b.AddWordTile(TileAt(x, y, letters[static_cast<std::size_t>(x * 3 + y)]));
    EXPECT_TRUE(b.CheckIfAllLettersAssigned());
    // The flat list is built from the columns, so this comes after the last tile is added and
    // before WordTiles is read.
    b.SetWordTilesReady();
    ASSERT_EQ(b.WordTiles().size(), 9u);
    EXPECT_EQ(b.WordTiles()[0].position, Pos(0, 2));
    EXPECT_EQ(b.WordTiles()[0].letter, u'C');
    EXPECT_EQ(b.WordTiles()[8].position, Pos(2, 0));
    EXPECT_TRUE(b.WordTiles()[8].hasLetter);
    EXPECT_EQ(Rows(b), (RowList{u"CFI", u"BEH", u"ADG"}));
}

TEST(WordBoardTest, RemoveAndFallCompactsColumnsDownward) {
    Random rand(1);
    const WordBoard b = MakeBoard({u"AXP", u"BYQ", u"CZR"}, {u"BY"}, rand);
    // Flat indices 3, 4 and 8 are B, Y and R. In the last column R leaves the bottom, so Q and P
    // each drop one row and R ends on top as used.
    const WordBoard after =
        b.CreateWordBoardFromSwypeList({b.WordTiles()[3], b.WordTiles()[4], b.WordTiles()[8]});
    // Used tiles end on top (shown as '.'), the rest keep their order at the bottom.
    EXPECT_EQ(Rows(after, true), (RowList{u"...", u"AXP", u"CZQ"}));
    EXPECT_EQ(Rows(after), (RowList{u"BYR", u"AXP", u"CZQ"}));
    EXPECT_TRUE(after.WordTiles()[2].used);
    // Index 3 now holds A, which fell from the top row, so its stored position has to be the new
    // one.
    EXPECT_EQ(after.WordTiles()[3].position, Pos(0, 1));
    EXPECT_EQ(after.WordTiles()[2].position, Pos(2, 2));
    EXPECT_FALSE(after.WordTiles()[8].used);
    // The source board is untouched.
    EXPECT_EQ(Rows(b), (RowList{u"AXP", u"BYQ", u"CZR"}));
    EXPECT_FALSE(b.WordTiles()[3].used);
}

TEST(WordBoardTest, CheckerCopyClearsMarksAndTurnsBackToTheBottom) {
    Random rand(1);
    for (const Gravity g : {Gravity::Top, Gravity::Right, Gravity::Left}) {
        SCOPED_TRACE(static_cast<int>(g));
        WordBoard b = MakeBoard({u"ABC", u"DEF", u"GHI"}, {u"ABC"}, rand, g);
        // Marks are set before the turn, so the checker copy has to clear them as well as undo the
        // turn.
        for (auto& t : b.WordTiles())
            t.used = true;
        b.TurnTowardGravity();
        EXPECT_EQ(b.LayoutGravity(), g);
        const WordBoard checker = b.CreateWordBoardForBoardSolutionsChecker();
        EXPECT_EQ(checker.LayoutGravity(), Gravity::Bottom);
        EXPECT_EQ(Rows(checker), (RowList{u"ABC", u"DEF", u"GHI"}));
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_FALSE(checker.WordTiles()[i].used);
            // Turning moves tiles between slots, so each stored position must again name the slot
            // that holds the tile.
            EXPECT_EQ(checker.FlatIndex(checker.WordTiles()[i].position), static_cast<int>(i));
        }
    }
}

TEST(WordBoardTest, TurnsRestTheStacksOnTheGravitySide) {
    Random rand(1);
    struct Case {
        Gravity gravity;
        RowList rows;
    };
    // The bottom row ABC ends on the gravity side.
    const Case cases[] = {{Gravity::Top, {u"CBA", u"FED", u"IHG"}},
                          {Gravity::Right, {u"IFC", u"HEB", u"GDA"}},
                          {Gravity::Left, {u"ADG", u"BEH", u"CFI"}},
                          {Gravity::Bottom, {u"GHI", u"DEF", u"ABC"}},
                          {Gravity::None, {u"GHI", u"DEF", u"ABC"}}};
    // The layouts are turns, not mirror images: Top is a half turn, which is why ABC arrives at
    // the top as CBA. Right and Left are quarter turns in opposite directions, and Bottom and None
    // leave the board unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gravity));
        WordBoard b = MakeBoard({u"GHI", u"DEF", u"ABC"}, {u"ABC"}, rand, c.gravity);
        b.TurnTowardGravity();
        EXPECT_EQ(Rows(b), c.rows);
    }
}
