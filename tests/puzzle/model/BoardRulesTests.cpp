#include "puzzle/model/BoardRules.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace Morvane::Zandrel;
using BoardRules::Cells;
using BoardRules::TileMove;
using BoardRules::TileState;
using Rows = std::vector<std::u16string>;

namespace {

// Rows from the top: an upper-case letter is a tile in play, a lower-case one a found tile, '.' no tile.
Cells MakeCells(const Rows& rows) {
    Cells cells;
    cells.side = static_cast<int>(rows.front().size());
    for (const auto& row : rows)
        for (const char16_t c : row) {
            const bool found = c >= u'a' && c <= u'z';
            cells.states.push_back(c == u'.' ? TileState::NotUsed
                                   : found   ? TileState::Found
                                             : TileState::UsedButNotFound);
            cells.letters.push_back(c == u'.' ? u'\0' : static_cast<char16_t>(found ? c - u'a' + u'A' : c));
        }
    return cells;
}

Rows Render(const Cells& cells) {
    Rows rows;
    for (std::size_t k = 0; k < cells.states.size(); ++k) {
        if (k % static_cast<std::size_t>(cells.side) == 0) rows.emplace_back();
        const char16_t letter = cells.letters[k];
        rows.back().push_back(cells.states[k] == TileState::NotUsed ? u'.'
                              : cells.states[k] == TileState::Found
                                  ? static_cast<char16_t>(letter - u'A' + u'a')
                                  : letter);
    }
    return rows;
}

Rows AfterFall(const Rows& rows, Gravity gravity) {
    Cells cells = MakeCells(rows);
    const auto moves = BoardRules::Fall(cells, gravity);
    // A permutation of the tiles: every cell left is a cell filled, none twice.
    std::multiset<int> from, to;
    for (const TileMove& m : moves) {
        from.insert(m.from);
        to.insert(m.to);
    }
    EXPECT_EQ(from, to);
    EXPECT_EQ(std::set<int>(from.begin(), from.end()).size(), from.size());
    BoardRules::ApplyMoves(cells.states, moves);
    BoardRules::ApplyMoves(cells.letters, moves);
    return Render(cells);
}

std::set<int> NeighboursOf(int cell, int side) {
    std::set<int> around;
    for (int k = 0; k < side * side; ++k)
        if (BoardRules::AreNeighbourCells(cell, k, side)) around.insert(k);
    return around;
}

} // namespace

TEST(BoardRules, NeighboursAtCornersEdgesAndTheMiddle) {
    struct Case {
        int cell;
        std::set<int> around;
    };
    // A 4 x 4 board: no wrap-around from the end of a row to the start of the next, never the cell itself.
    const Case cases[] = {
        {0, {1, 4, 5}},
        {3, {2, 6, 7}},
        {12, {8, 9, 13}},
        {15, {10, 11, 14}},
        {7, {2, 3, 6, 10, 11}},
        {4, {0, 1, 5, 8, 9}},
        {5, {0, 1, 2, 4, 6, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(NeighboursOf(c.cell, 4), c.around);
    }
    // The generator's cells, counted from the bottom row, follow the same rule.
    EXPECT_TRUE(BoardRules::AreNeighbours(0, 0, 1, 1));
    EXPECT_FALSE(BoardRules::AreNeighbours(0, 0, 0, 2));
    EXPECT_FALSE(BoardRules::AreNeighbours(2, 1, 2, 1));
}

TEST(BoardRules, TheFallPacksTheTilesInPlayAgainstTheGravitySide) {
    struct Case {
        const char* name;
        Gravity gravity;
        Rows before, after;
    };
    // Lower case: found. The found tiles end beyond the packed ones in the order the fall leaves them.
    const Rows board{u"ABC", u"dEf", u"GhI"};
    const Case cases[] = {
        {"bottom", Gravity::Bottom, board, {u"dhf", u"ABC", u"GEI"}},
        {"top", Gravity::Top, board, {u"ABC", u"GEI", u"dhf"}},
        {"right", Gravity::Right, board, {u"ABC", u"dfE", u"hGI"}},
        {"left", Gravity::Left, board, {u"ABC", u"Edf", u"GIh"}},
        {"none", Gravity::None, board, board},
        {"two found in one column",
         Gravity::Bottom,
         {u"AX", u"fY", u"BZ", u"gW"},
         {u"gX", u"fY", u"AZ", u"BW"}},
        // A cell without a tile is passed over and stays empty.
        {"a hole", Gravity::Bottom, {u"AXY", u".WV", u"bUT", u"CSR"}, {u"bXY", u".WV", u"AUT", u"CSR"}},
        {"nothing found", Gravity::Left, {u"AB", u"CD"}, {u"AB", u"CD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AfterFall(c.before, c.gravity), c.after);
    }
}

TEST(BoardRules, EveryTileThatChangesCellsMovesFoundOnesToo) {
    // One column, top to bottom: A, b (found), C. A falls into b's cell and b goes to the top.
    const auto moves = BoardRules::Fall(MakeCells({u"AX", u"bY", u"CZ"}), Gravity::Bottom);
    EXPECT_EQ(moves, (std::vector<TileMove>{{0, 2}, {2, 0}}));
    // Cells that fill no whole rows do not fall.
    Cells odd = MakeCells({u"AbC"});
    odd.side = 2;
    EXPECT_TRUE(BoardRules::Fall(odd, Gravity::Bottom).empty());
}

TEST(BoardRules, PathsFollowNeighbouringTilesInPlayInCellOrder) {
    EXPECT_EQ(BoardRules::TracePaths(MakeCells({u"AB", u"BA"}), u"AB"),
              (std::vector<std::vector<int>>{{0, 1}, {0, 2}, {3, 1}, {3, 2}}));
    EXPECT_TRUE(BoardRules::TracePaths(MakeCells({u"AB", u"BA"}), u"").empty());
}

TEST(BoardRules, WhatCanStillBeTraced) {
    struct Case {
        const char* what;
        Rows rows;
        std::u16string word;
        bool traceable;
    };
    const Case cases[] = {
        {"down a diagonal", {u"CXY", u"XAY", u"YXT"}, u"CAT", true},
        {"letters apart", {u"CXA", u"XXX", u"TXX"}, u"CAT", false},
        {"a found tile does not count", {u"CaT", u"XXX", u"XXX"}, u"CAT", false},
        {"a tile serves once", {u"ABX", u"XXX", u"XXX"}, u"ABA", false},
        {"back along another tile", {u"ABA", u"XXX", u"XXX"}, u"ABA", true},
        {"no wrap-around", {u"XXC", u"AXX", u"TXX"}, u"CAT", false},
        {"across an empty cell", {u"C.T", u".A.", u"..."}, u"CAT", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoardRules::CanTrace(MakeCells(c.rows), c.word), c.traceable);
    }
    const Cells cells = MakeCells({u"CXA", u"DOG", u"TXX"});
    EXPECT_TRUE(BoardRules::StillSolvable(cells, {u"CAT", u"DOG"}));
    EXPECT_FALSE(BoardRules::StillSolvable(cells, {u"CAT"}));
    EXPECT_FALSE(BoardRules::StillSolvable(cells, {}));
}
