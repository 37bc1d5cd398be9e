#pragma once

#include "platform/core/Random.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel {

// One node of a dictionary trie. Nodes live in their trie's arena and refer to each other by index;
// children keep the order in which they were added, which fixes the order words are listed in.
struct DictionaryTrieNode {
    static constexpr std::int32_t None = -1;

    char16_t Value = u'^'; // '^' for the root, '$' for the end of a word
    std::int32_t Parent = None;
    std::int32_t FirstChild = None;
    std::int32_t LastChild = None;
    std::int32_t NextSibling = None;
    std::int32_t Depth = 0;
    std::int32_t DictionaryOfWord = 99; // meaningful on end nodes
    bool Used = false;                  // meaningful on end nodes

    bool IsLeaf() const { return FirstChild == None; }
};

// A set of upper-case words as a character tree. Each word carries the number of the dictionary it came
// from (numbers are cumulative: a query for d admits 1 to d) and a used flag that keeps it out of new
// boards. Every operation upper-cases the word it is given.
class DictionaryTrie {
public:
    DictionaryTrie();

    bool Search(std::u16string_view word) const;
    // A word already present keeps its first dictionary number.
    void Insert(std::u16string_view word, int dictionaryToUse);
    void Delete(std::u16string_view word);
    void SetWordUsed(std::u16string_view word, bool used);

    // Words in tree order (insertion order of the branches) whose number is <= dictionaryToUse and,
    // when onlyAvailable, that are not marked used.
    std::vector<std::u16string> GetAllWords(int dictionaryToUse, bool onlyAvailable) const;
    // The size of GetAllWords without building it.
    int CountWords(int dictionaryToUse, bool onlyAvailable) const;
    // n distinct words drawn with rand.Range(0, count) in drawing order; empty (and nothing drawn) when
    // n <= 0 or fewer than n words qualify.
    std::vector<std::u16string> GetRandomWords(int numberOfWords, int dictionaryToUse, bool onlyAvailable,
                                               Platform::Random& rand) const;

    int GetNumberOfWords() const { return numberOfAvailableWords_ + numberOfUsedWords_; }
    int NumberOfAvailableWords() const { return numberOfAvailableWords_; }
    int NumberOfUsedWords() const { return numberOfUsedWords_; }

    const DictionaryTrieNode& Node(std::int32_t index) const {
        return nodes_[static_cast<std::size_t>(index)];
    }
    // The first child of the node with that value, or DictionaryTrieNode::None.
    std::int32_t FindChildNode(std::int32_t node, char16_t value) const;

private:
    static constexpr std::int32_t Root = 0;

    // Deepest node reached along the word's letters.
    std::int32_t PrefixWalk(std::u16string_view word) const;
    std::int32_t EndNode(std::u16string_view upper) const;
    std::int32_t AppendChild(std::int32_t parent, char16_t value, int dictionary);
    void DeleteChildNode(std::int32_t parent, std::int32_t child);
    template <typename Visit> void Walk(int dictionaryToUse, bool onlyAvailable, Visit&& visit) const;

    std::vector<DictionaryTrieNode> nodes_;
    std::vector<std::int32_t> freeNodes_;
    int numberOfAvailableWords_ = 0;
    int numberOfUsedWords_ = 0;
};

} // namespace Morvane::Zandrel
