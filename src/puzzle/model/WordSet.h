#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Morvane::Zandrel {

// A set of words that all have one length, kept compact: the letters sit end to end in one buffer
// and an open-addressing table holds offsets into it. Bonus dictionaries hold hundreds of thousands
// of words, so a node per word would cost several times the memory and the load time.
class WordSet {
public:
    explicit WordSet(std::size_t length) : length_(length) {}

    std::size_t WordLength() const { return length_; }
    std::size_t Count() const { return count_; }
    bool Contains(std::u16string_view word) const;
    // False when the word was already there or has another length.
    bool Insert(std::u16string_view word);
    bool Erase(std::u16string_view word);
    // Adds many words at once: the table is sized once and each slot is fetched ahead of its insertion,
    // since a load of a whole dictionary otherwise waits on memory for nearly every word.
    void InsertAll(const std::vector<std::u16string_view>& words);

private:
    // A slot holds the upper half of the word's hash beside 2 + the word's number in letters_, so most
    // probes are told apart without reading letters. 0 is an empty slot, 1 a removed one.
    static constexpr std::uint64_t Empty = 0;
    static constexpr std::uint64_t Removed = 1;

    static std::uint64_t Hash(std::u16string_view word);
    std::u16string_view WordAt(std::uint64_t slot) const;
    bool Matches(std::uint64_t slot, std::uint64_t hash, std::u16string_view word) const;
    // The slot holding the word, or the table size when absent.
    std::size_t Find(std::u16string_view word, std::uint64_t hash) const;
    void Rehash(std::size_t capacity);
    void Grow(std::size_t words);
    bool Insert(std::u16string_view word, std::uint64_t hash);

    std::size_t length_;
    std::size_t count_ = 0;
    std::size_t removed_ = 0;
    std::vector<char16_t> letters_;
    std::vector<std::uint64_t> slots_;
};

} // namespace Morvane::Zandrel
