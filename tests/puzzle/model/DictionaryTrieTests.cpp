/*
 * Checks a word tree that stores a dictionary number and a used flag with each word. Insert,
 * SetWordUsed and Delete change the tree and its counters together; listing and random drawing
 * both follow the tree's branch order, which depends on the order of insertion.
 */
#include "puzzle/model/DictionaryTrie.h"

#include <gtest/gtest.h>

using namespace Morvane::Zandrel;
using Morvane::Platform::Random;
using Words = std::vector<std::u16string>;

TEST(DictionaryTrieTest, InsertUpperCasesAndKeepsTheFirstNumber) {
    DictionaryTrie t;
    t.Insert(u"cat", 1);
    EXPECT_TRUE(t.Search(u"Cat"));
    EXPECT_TRUE(t.Search(u"CAT"));
    EXPECT_FALSE(t.Search(u"CA"));
    EXPECT_FALSE(t.Search(u"CATS"));
    t.Insert(u"CAT", 3);
    EXPECT_EQ(t.GetNumberOfWords(), 1);
    EXPECT_EQ(t.NumberOfAvailableWords(), 1);
    // Had the second insert replaced the number with 3, the limit of 1 would leave the word out.
    EXPECT_EQ(t.GetAllWords(1, false), (Words{u"CAT"}));
}

TEST(DictionaryTrieTest, DictionaryNumbersAreCumulativeInInsertionOrder) {
    DictionaryTrie t;
    t.Insert(u"DOG", 3);
    t.Insert(u"CAT", 1);
    t.Insert(u"DOT", 2);
    // A limit takes in all lower numbers, so 2 admits DOT and CAT but not DOG. DOT comes first
    // because the D branch was made before the C branch.
    EXPECT_EQ(t.GetAllWords(2, false), (Words{u"DOT", u"CAT"}));
    EXPECT_EQ(t.GetAllWords(99, false), (Words{u"DOG", u"DOT", u"CAT"}));
    EXPECT_EQ(t.CountWords(2, false), 2);
}

TEST(DictionaryTrieTest, UsedFlagAndCounters) {
    DictionaryTrie t;
    t.Insert(u"CAT", 1);
    t.Insert(u"CAR", 1);
    t.SetWordUsed(u"cat", true);
    // With true as the second argument, used words are left out of the list, though Search still
    // finds them.
    EXPECT_EQ(t.GetAllWords(99, true), (Words{u"CAR"}));
    EXPECT_TRUE(t.Search(u"CAT"));
    EXPECT_EQ(t.NumberOfAvailableWords(), 1);
    EXPECT_EQ(t.NumberOfUsedWords(), 1);
    t.SetWordUsed(u"CAT", true);
    t.SetWordUsed(u"COW", true);
    // Marking CAT a second time, or marking a word that is not in the tree, must not move either
    // counter.
    EXPECT_EQ(t.NumberOfAvailableWords(), 1);
    EXPECT_EQ(t.NumberOfUsedWords(), 1);
    t.SetWordUsed(u"CAT", false);
    EXPECT_EQ(t.NumberOfAvailableWords(), 2);
    EXPECT_EQ(t.NumberOfUsedWords(), 0);
}

TEST(DictionaryTrieTest, DeleteKeepsSharedBranchesAndReusesNodes) {
    DictionaryTrie t;
    t.Insert(u"CAT", 1);
    t.Insert(u"CAR", 1);
    // The word is marked used before it is deleted, so Delete has to lower the used count as well.
    t.SetWordUsed(u"CAT", true);
    t.Delete(u"CAT");
    t.Delete(u"COW");
    EXPECT_EQ(t.GetNumberOfWords(), 1);
    EXPECT_EQ(t.NumberOfUsedWords(), 0);
    EXPECT_FALSE(t.Search(u"CAT"));
    EXPECT_TRUE(t.Search(u"CAR"));
    // Node 0 is the root. Walking down shows that C and A survive for CAR and only the T is cut.
    const auto c = t.FindChildNode(0, u'C');
    ASSERT_NE(c, DictionaryTrieNode::None);
    const auto a = t.FindChildNode(c, u'A');
    ASSERT_NE(a, DictionaryTrieNode::None);
    EXPECT_EQ(t.FindChildNode(a, u'T'), DictionaryTrieNode::None);
    EXPECT_NE(t.FindChildNode(a, u'R'), DictionaryTrieNode::None);

    t.Delete(u"CAR");
    EXPECT_EQ(t.FindChildNode(0, u'C'), DictionaryTrieNode::None);
    t.Insert(u"ZOO", 2);
    t.Insert(u"CAT", 1);
    // Words inserted after the deletions list cleanly in the new branch order, with no trace of
    // the old CAR branch.
    EXPECT_EQ(t.GetAllWords(99, false), (Words{u"ZOO", u"CAT"}));
}

TEST(DictionaryTrieTest, RandomWordsAreDistinctAndDrawnFromTheListedOrder) {
    DictionaryTrie t;
    for (const auto* w : {u"ONE", u"TWO", u"SIX", u"TEN"})
        t.Insert(w, 1);
    // Tree order: TEN sits on TWO's branch.
    const Words all{u"ONE", u"TWO", u"TEN", u"SIX"};
    ASSERT_EQ(t.GetAllWords(99, true), all);

    // Two generators with one seed give the same numbers, so the loop below can repeat the draws
    // made inside the tree.
    Random rand(3), replay(3);
    const Words drawn = t.GetRandomWords(3, 99, true, rand);
    // Replaying the same draws against the tree order gives the same words.
    Words expected;
    // A word drawn again is skipped but still uses up a draw. The upper bound of Range is
    // exclusive, so indices run from 0 to 3.
    while (expected.size() < 3) {
        const auto& w = all[static_cast<std::size_t>(replay.Range(0, 4))];
        if (std::find(expected.begin(), expected.end(), w) == expected.end()) expected.push_back(w);
    }
    EXPECT_EQ(drawn, expected);

    // Too few qualifying words: nothing is drawn.
    Random untouched(9), fresh(9);
    EXPECT_TRUE(t.GetRandomWords(5, 99, true, untouched).empty());
    EXPECT_TRUE(t.GetRandomWords(0, 99, true, untouched).empty());
    // Equal next numbers show that the refused requests took nothing from the generator.
    EXPECT_EQ(untouched.Range(0, 1000000), fresh.Range(0, 1000000));
}
