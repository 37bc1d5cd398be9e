#include "platform/core/Text.h"
#include "puzzle/model/Vocabulary.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>

using namespace Morvane::Zandrel;
using Morvane::Platform::Random;
using Words = std::vector<std::u16string>;

namespace {

Vocabulary::AssetLoader Loader(std::map<std::string, std::string> assets,
                               std::vector<std::string>* asked = nullptr) {
    return [assets = std::move(assets), asked](const std::string& path) -> std::optional<std::string> {
        if (asked != nullptr) asked->push_back(path);
        const auto it = assets.find(path);
        if (it == assets.end()) return std::nullopt;
        return it->second;
    };
}

// Three-letter board words, distinct, numbered so they are easy to tell apart.
std::u16string Word(int i) {
    return {static_cast<char16_t>(u'A' + i / 26 % 26), static_cast<char16_t>(u'A' + i % 26), u'Z'};
}

} // namespace

TEST(VocabularyTest, LoadsPartsInOrderAndSkipsEmptyPieces) {
    std::vector<std::string> asked;
    Vocabulary v;
    v.loadVocabularies("en", Loader({{"DictionariesBoard/Dictionary_Board_en_1_0", "abc;;def;"},
                                     {"DictionariesBoard/Dictionary_Board_en_1_1", "ghij"},
                                     // dictionary 2 has no part 0; dictionary 3 is still read
                                     {"DictionariesBoard/Dictionary_Board_en_3_0", "klm;abc"},
                                     {"DictionariesPot/Dictionary_Pot_en_0", "xyz;éte"},
                                     {"DictionariesPot/Dictionary_Pot_en_2", "never"}},
                                    &asked));
    EXPECT_EQ(v.BoardTrie(3)->GetAllWords(99, false), (Words{u"ABC", u"DEF", u"KLM"}));
    EXPECT_EQ(v.BoardTrie(3)->GetAllWords(1, false), (Words{u"ABC", u"DEF"})); // ABC keeps dictionary 1
    EXPECT_EQ(v.BoardTrie(4)->GetAllWords(1, false), (Words{u"GHIJ"}));
    EXPECT_TRUE(v.isWordInDictionary(u"XYZ"));
    EXPECT_TRUE(v.isWordInDictionary(u"ÉTE"));
    EXPECT_TRUE(v.isWordInDictionary(u"abc"));  // board words match in any case
    EXPECT_FALSE(v.isWordInDictionary(u"xyz")); // bonus words match exactly
    EXPECT_FALSE(v.isWordInDictionary(u"NEVER"));
    const std::vector<std::string> expected{
        "DictionariesBoard/Dictionary_Board_en_1_0", "DictionariesBoard/Dictionary_Board_en_1_1",
        "DictionariesBoard/Dictionary_Board_en_1_2", "DictionariesBoard/Dictionary_Board_en_2_0",
        "DictionariesBoard/Dictionary_Board_en_3_0", "DictionariesBoard/Dictionary_Board_en_3_1",
        "DictionariesBoard/Dictionary_Board_en_4_0", "DictionariesPot/Dictionary_Pot_en_0",
        "DictionariesPot/Dictionary_Pot_en_1"};
    EXPECT_EQ(asked, expected);
}

TEST(VocabularyTest, EmptyLanguageAcceptsNothing) {
    Vocabulary v;
    v.loadVocabularies("xx", Loader({}));
    EXPECT_FALSE(v.isWordInDictionary(u"CAT"));
    EXPECT_FALSE(v.isCombinationAvailable({3}, 99, false));
    EXPECT_TRUE(v.isCombinationAvailable({}, 99, false));
    Random rand(1);
    EXPECT_TRUE(v.getListOfWordsForCombination({3}, 99, false, rand).empty());
}

TEST(VocabularyTest, CombinationsCountUsedWordsAndDictionaries) {
    Vocabulary v;
    v.AddBoardWords("CAT;DOG", 1);
    v.AddBoardWords("EMU;WOLF", 2);
    EXPECT_TRUE(v.isCombinationAvailable({3, 3}, 1, true));
    EXPECT_FALSE(v.isCombinationAvailable({3, 4}, 1, true));
    EXPECT_TRUE(v.isCombinationAvailable({3, 4}, 99, true));
    EXPECT_FALSE(v.isCombinationAvailable({3, 5}, 99, false));
    v.setWordUsedInLevel(u"CAT");
    v.setWordUsedInLevel(u"EMU");
    EXPECT_FALSE(v.isCombinationAvailable({3, 3}, 99, true));
    EXPECT_TRUE(v.isCombinationAvailable({3, 3}, 99, false));

    Random rand(4);
    const Words words = v.getListOfWordsForCombination({4, 3}, 99, false, rand);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], u"WOLF");
    EXPECT_EQ(words[1].size(), 3u);
    const Words available = v.getListOfWordsForCombination({3, 4, 3}, 99, false, rand);
    ASSERT_EQ(available.size(), 3u);
    EXPECT_EQ(available[2], u"WOLF"); // grouped by length in order of first appearance
    EXPECT_NE(available[0], available[1]);
    EXPECT_TRUE(v.getListOfWordsForCombination({3, 3}, 99, true, rand).empty());
}

TEST(VocabularyTest, LevelWordsAreRememberedForTheLastHundred) {
    Vocabulary v;
    std::string text;
    for (int i = 0; i < 101; ++i)
        text += Morvane::Platform::Text::ToUtf8(Word(i)) + ";";
    v.AddBoardWords(text, 1);
    for (int i = 0; i < 101; ++i)
        v.setWordUsedInLevel(Word(i));
    const Words used = v.getListOfUsedWordsInLevel();
    ASSERT_EQ(used.size(), 100u);
    EXPECT_EQ(used.front(), Word(1));
    EXPECT_EQ(used.back(), Word(100));
    const auto free = v.BoardTrie(3)->GetAllWords(99, true);
    EXPECT_EQ(free, (Words{Word(0)}));

    // A word of a length with a trie but not in it still counts; a length without a trie is ignored.
    v.setWordUsedInLevel(u"QQQ");
    v.setWordUsedInLevel(u"QQQQQ");
    EXPECT_EQ(v.getListOfUsedWordsInLevel().back(), u"QQQ");
    EXPECT_EQ(v.getListOfUsedWordsInLevel().size(), 100u);
    EXPECT_EQ(v.BoardTrie(3)->GetAllWords(99, true), (Words{Word(0), Word(1)}));
}

TEST(VocabularyTest, BonusWordsComeBackAfterTwentyFiveNewerOnes) {
    Vocabulary v;
    v.AddBoardWords("CAT", 1);
    std::string pot = "OWL;CAT;";
    for (int i = 0; i < 25; ++i)
        pot += fmt::format("P{:02d};", i);
    v.AddPotWords(pot);

    v.setWordUsedInPot(u"OWL");
    EXPECT_FALSE(v.isWordInDictionary(u"OWL"));
    v.setWordUsedInPot(u"OWL"); // already remembered: nothing changes
    EXPECT_EQ(v.getListOfUsedWordsInPot().size(), 1u);

    v.setWordUsedInPot(u"CAT"); // board and bonus word: queued twice, off new boards
    EXPECT_EQ(v.getListOfUsedWordsInPot(), (Words{u"OWL", u"CAT", u"CAT"}));
    EXPECT_FALSE(v.isCombinationAvailable({3}, 99, true));
    EXPECT_TRUE(v.isWordInDictionary(u"CAT"));

    // CAT was the first of the 25 newer bonus words; 23 more leave OWL remembered, the 24th frees it.
    for (int i = 0; i < 23; ++i)
        v.setWordUsedInPot(Morvane::Platform::Text::ToU16(fmt::format("P{:02d}", i)));
    EXPECT_FALSE(v.isWordInDictionary(u"OWL"));
    v.setWordUsedInPot(u"P23");
    EXPECT_TRUE(v.isWordInDictionary(u"OWL"));
    EXPECT_FALSE(v.isWordInDictionary(u"P00"));
    EXPECT_TRUE(v.isWordInDictionary(u"P24"));
}

// A remembered word gives back what was taken from it, whichever find pushes it out: a bonus word found
// before a board word returns to the bonus words, and a board word found as a bonus word before 25
// bonus-only words returns to new boards.
TEST(VocabularyTest, PushedOutWordsComeBackWhicheverFindPushesThemOut) {
    std::string pot = "CAT;";
    for (int i = 0; i < 25; ++i)
        pot += fmt::format("P{:02d};", i);
    const auto findBonusWords = [](Vocabulary& v) {
        for (int i = 0; i < 25; ++i)
            v.setWordUsedInPot(Morvane::Platform::Text::ToU16(fmt::format("P{:02d}", i)));
    };
    {
        Vocabulary v;
        v.AddBoardWords("CAT", 1);
        v.AddPotWords(pot);
        findBonusWords(v);
        v.setWordUsedInPot(u"CAT"); // a board word: the 26th remembered, P00 leaves
        EXPECT_TRUE(v.isWordInDictionary(u"P00"));
        EXPECT_FALSE(v.isWordInDictionary(u"P01"));
    }
    {
        Vocabulary v;
        v.AddBoardWords("CAT", 1);
        v.AddPotWords(pot);
        v.setWordUsedInPot(u"CAT");
        EXPECT_FALSE(v.isCombinationAvailable({3}, 99, true));
        findBonusWords(v); // P24 is the 26th remembered: CAT leaves
        EXPECT_TRUE(v.isCombinationAvailable({3}, 99, true));
    }
}

TEST(WordSetTest, InsertEraseAndGrowth) {
    WordSet set(4);
    EXPECT_FALSE(set.Insert(u"ABC"));
    for (int i = 0; i < 5000; ++i) {
        const std::u16string w{static_cast<char16_t>(u'A' + i % 26),
                               static_cast<char16_t>(u'A' + i / 26 % 26),
                               static_cast<char16_t>(u'A' + i / 676 % 26), u'Q'};
        EXPECT_TRUE(set.Insert(w));
        EXPECT_FALSE(set.Insert(w));
    }
    EXPECT_EQ(set.Count(), 5000u);
    EXPECT_TRUE(set.Erase(u"AAAQ"));
    EXPECT_FALSE(set.Erase(u"AAAQ"));
    EXPECT_FALSE(set.Contains(u"AAAQ"));
    EXPECT_TRUE(set.Contains(u"BAAQ"));
    EXPECT_TRUE(set.Insert(u"AAAQ"));
    EXPECT_TRUE(set.Contains(u"AAAQ"));
    // Many removals and re-additions must neither lose words nor fill the table.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 26; ++i) {
            const std::u16string w{static_cast<char16_t>(u'A' + i), u'B', u'A', u'Q'};
            EXPECT_TRUE(set.Erase(w));
            EXPECT_TRUE(set.Insert(w));
        }
    }
    EXPECT_EQ(set.Count(), 5000u);
}

TEST(WordSetTest, BulkInsertSkipsRepeatsAndOtherLengths) {
    WordSet set(4);
    set.Insert(u"ABCD");
    set.Erase(u"ABCD");
    const std::vector<std::u16string_view> words{u"ABCD", u"ABCD", u"XYZ", u"EFGH", u"WXYZ"};
    set.InsertAll(words);
    EXPECT_EQ(set.Count(), 3u);
    for (const auto* w : {u"ABCD", u"EFGH", u"WXYZ"})
        EXPECT_TRUE(set.Contains(w));
    EXPECT_FALSE(set.Contains(u"XYZ"));
}
