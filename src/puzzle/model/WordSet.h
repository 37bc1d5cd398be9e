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
    void Reserve(std::size_t words);

private:
    static constexpr std::uint32_t Empty = 0;
    static constexpr std::uint32_t Removed = 1;

    std::size_t Hash(std::u16string_view word) const;
    std::u16string_view WordAt(std::uint32_t slot) const;
    // The slot holding the word, or the table size when absent.
    std::size_t Find(std::u16string_view word) const;
    void Rehash(std::size_t capacity);
    void Place(std::uint32_t value);

    std::size_t length_;
    std::size_t count_ = 0;
    std::size_t removed_ = 0;
    std::vector<char16_t> letters_;
    // Empty, Removed, or 2 + the word's number in letters_.
    std::vector<std::uint32_t> slots_;
};

} // namespace Morvane::Zandrel
