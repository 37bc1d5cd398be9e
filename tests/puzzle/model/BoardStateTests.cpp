/*
 * Checks that stored numbers turn into tile states only when they are known, and that a copied
 * board state is independent of its source.
 */
#include "puzzle/model/BoardState.h"

#include <gtest/gtest.h>

using namespace Morvane::Zandrel;
using TileState = BoardState::TileState;

TEST(BoardStateTest, StoredTileStatesOutsideTheTableAreRefused) {
    EXPECT_EQ(BoardState::TileStateFromInt(0), TileState::NotUsed);
    EXPECT_EQ(BoardState::TileStateFromInt(1), TileState::Found);
    // The numbers do not follow the course of play: a found tile is 1 and one still to be found is
    // 2.
    EXPECT_EQ(BoardState::TileStateFromInt(2), TileState::UsedButNotFound);
    EXPECT_FALSE(BoardState::TileStateFromInt(3).has_value());
    EXPECT_FALSE(BoardState::TileStateFromInt(-1).has_value());
}

TEST(BoardStateTest, CopiesShareNothing) {
    BoardState source;
    source.wordBoardId = "01005";
    source.wordBoardSize = 4;
    source.words = {u"AB", u"CD"};
    source.foundWords = {false, false};
    source.tileStates.assign(4, TileState::UsedButNotFound);
    source.tileLetters = {u'A', u'B', u'C', u'\0'};
    source.hintLettersShown = {{0, 1}};
    // Both lists run parallel to the cells. Positions count from 1 and word indices from 0, so B
    // is letter 2 of word 0; -1 marks a cell that belongs to no word.
    source.CharPositionInWord = {1, 2, 1, -1};
    source.WordIndex = {0, 0, 1, -1};

    BoardState copy(source);
    // The copy is changed both by growing lists and by overwriting elements, and the source is
    // then checked for each change.
    copy.potWords.push_back(u"BA");
    copy.foundWords[0] = true;
    copy.tileStates[1] = TileState::Found;
    copy.tileLetters[3] = u'D';
    copy.hintLettersShown.emplace_back(1, 0);
    copy.WordIndex[3] = 1;
    EXPECT_TRUE(source.potWords.empty());
    EXPECT_FALSE(source.foundWords[0]);
    EXPECT_EQ(source.tileStates[1], TileState::UsedButNotFound);
    EXPECT_EQ(source.tileLetters[3], u'\0');
    EXPECT_EQ(source.hintLettersShown.size(), 1u);
    EXPECT_EQ(source.WordIndex[3], -1);
}
