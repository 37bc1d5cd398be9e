#pragma once

#include "platform/core/Random.h"
#include "puzzle/model/DictionaryTrie.h"
#include "puzzle/model/WordSet.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Morvane::Zandrel {

// The word stock of one language: board words (tries per length, graded by dictionary number) and
// bonus words (sets per length), with the memory of recently used words that keeps them off new boards.
class Vocabulary {
public:
    static constexpr int LevelsUsedWordsBuffer = 100;
    static constexpr int PotUsedWordsBuffer = 25;
    static constexpr int AllWordsDictionary = 99;

    // Text of a shipped asset by path ("DictionariesBoard/Dictionary_Board_en_1_0"); none when missing.
    using AssetLoader = std::function<std::optional<std::string>(const std::string& path)>;

    // Board words of dictionaries 1 to 4, then bonus words; each dictionary's parts are read from 0
    // until one is missing. Parts hold ";"-separated words; empty pieces are skipped.
    void loadVocabularies(const std::string& language, const AssetLoader& loadAsset);
    // Adds one part's text, as the loader does; the tests and tools feed words this way.
    void AddBoardWords(std::string_view utf8Text, int dictionaryNumber);
    void AddPotWords(std::string_view utf8Text);

    // A board word of any mark (any case), else an exact bonus word.
    bool isWordInDictionary(std::u16string_view word) const;
    bool isCombinationAvailable(const std::vector<int>& lengths, int dictionaryToUse,
                                bool searchOnlyAvailableWords) const;
    // Words for the lengths, grouped by length in order of first appearance; empty when any length
    // lacks words. Draws from rand.
    std::vector<std::u16string> getListOfWordsForCombination(const std::vector<int>& lengths,
                                                             int dictionaryToUse,
                                                             bool searchOnlyAvailableWords,
                                                             Platform::Random& rand) const;

    void setWordUsedInLevel(std::u16string_view word);
    void setWordUsedInPot(std::u16string_view word);
    // Copies of the queues, oldest first.
    std::vector<std::u16string> getListOfUsedWordsInLevel() const;
    std::vector<std::u16string> getListOfUsedWordsInPot() const;

    const DictionaryTrie* BoardTrie(int length) const;
    const WordSet* PotSet(int length) const;

private:
    // Lengths in order of first appearance with how many words of each are needed.
    static std::vector<std::pair<int, int>> CountLengths(const std::vector<int>& lengths);
    DictionaryTrie* BoardTrieOf(std::size_t length);
    void RememberPotWord(const std::u16string& upper, bool fromBonusSet);
    void ReleaseOldestPotWords();

    std::map<std::size_t, DictionaryTrie> boardDictionary_;
    std::map<std::size_t, WordSet> potDictionary_;
    DictionaryTrie usedWordsInLevels_;
    // A remembered bonus word and what remembering it took: the bonus-set entry, or the board word's
    // availability. A word both kinds queues twice, once for each.
    struct PotEntry {
        std::u16string word;
        bool fromBonusSet = false;
    };
    std::unordered_set<std::u16string> usedWordsInPot_;
    std::deque<PotEntry> usedWordsInPotQueue_;
    std::deque<std::u16string> usedWordsInLevelsQueue_;
};

} // namespace Morvane::Zandrel
