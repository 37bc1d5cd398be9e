/*
 * Words live in two arrays: letters_ only gains letters, and slots_ is a linearly probed table
 * whose entries point into it. Both public ways of adding call Grow first, then the private
 * Insert, which relies on that room and never resizes the table. Lookups and erasures share Find,
 * which returns the table size for a miss.
 */
#include "puzzle/model/WordSet.h"

#include "platform/core/Guard.h"

#include <limits>

namespace Morvane::Zandrel {

namespace {

constexpr std::size_t MinimumCapacity = 16;

std::uint64_t Tag(std::uint64_t hash) {
    return hash >> 32;
}
std::uint64_t Number(std::uint64_t slot) {
    return slot & 0xffffffffull;
}

} // namespace

std::uint64_t WordSet::Hash(std::u16string_view word) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char16_t c : word) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Final mix so the low bits that pick the slot depend on every letter.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

std::u16string_view WordSet::WordAt(std::uint64_t slot) const {
    // With length_ 5, a low half of 4 means word 2, so the view covers letters 10 to 14. It points
    // into letters_, so an insertion that reallocates the buffer invalidates it.
    return {letters_.data() + static_cast<std::size_t>(Number(slot) - 2) * length_, length_};
}

bool WordSet::Matches(std::uint64_t slot, std::uint64_t hash, std::u16string_view word) const {
    // The first test must come first: for 0 or 1 the subtraction in WordAt would wrap. Equal tags
    // don't prove equal words, hence the letter comparison.
    return slot > Removed && (slot >> 32) == Tag(hash) && WordAt(slot) == word;
}

std::size_t WordSet::Find(std::u16string_view word, std::uint64_t hash) const {
    // An empty table has no valid mask, as 0 - 1 wraps.
    if (slots_.empty() || word.size() != length_) return slots_.size();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(hash) & mask;; i = (i + 1) & mask) {
        const std::uint64_t s = slots_[i];
        // Only an empty slot ends the search; a removed one is stepped over, since the word may
        // lie beyond it.
        if (s == Empty) return slots_.size();
        if (Matches(s, hash, word)) return i;
    }
}

bool WordSet::Contains(std::u16string_view word) const {
    return word.size() == length_ && Find(word, Hash(word)) != slots_.size();
}

void WordSet::Rehash(std::size_t capacity) {
    std::vector<std::uint64_t> old;
    old.swap(slots_);
    slots_.assign(capacity, Empty);
    removed_ = 0;
    const std::size_t mask = capacity - 1;
    for (const std::uint64_t s : old) {
        if (s <= Removed) continue;
        const std::uint64_t tag = s >> 32;
        // The slot index came from the low hash bits, which the tag does not hold: hash the word again.
        std::size_t i = static_cast<std::size_t>(Hash(WordAt(s))) & mask;
        while (slots_[i] != Empty)
            i = (i + 1) & mask;
        slots_[i] = (tag << 32) | Number(s);
    }
}

void WordSet::Grow(std::size_t words) {
    // Keep at most half the table in use, removed slots included, so probes stay short and end.
    if ((count_ + removed_ + words) * 2 <= slots_.size()) return;
    // Removed slots don't count here, as Rehash drops them. With 16 slots, 8 words and 1 more, 18
    // > 16 leads to 64 slots; with 2 words and 6 removed, the table is rebuilt at 16.
    std::size_t capacity = MinimumCapacity;
    while (capacity < (count_ + words) * 4)
        capacity *= 2;
    Rehash(capacity);
}

bool WordSet::Insert(std::u16string_view word) {
    if (length_ == 0 || word.size() != length_) return false;
    Grow(1);
    return Insert(word, Hash(word));
}

void WordSet::InsertAll(const std::vector<std::u16string_view>& words) {
    if (length_ == 0) return;
    Grow(words.size());
    letters_.reserve(letters_.size() + words.size() * length_);
    constexpr std::size_t ahead = 16;
    std::vector<std::uint64_t> hashes(words.size());
    for (std::size_t i = 0; i < words.size(); ++i)
        hashes[i] = Hash(words[i]);
    // Taken after Grow, which may have changed the table size.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i + ahead < words.size())
            __builtin_prefetch(&slots_[static_cast<std::size_t>(hashes[i + ahead]) & mask]);
        if (words[i].size() == length_) Insert(words[i], hashes[i]);
    }
}

bool WordSet::Insert(std::u16string_view word, std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t free = slots_.size();
    std::size_t i = static_cast<std::size_t>(hash) & mask;
    for (;; i = (i + 1) & mask) {
        const std::uint64_t s = slots_[i];
        if (s == Empty) break;
        // Remember the first removed slot for reuse, but keep probing: the word may still stand
        // further on.
        if (s == Removed && free == slots_.size())
            free = i;
        else if (Matches(s, hash, word))
            return false;
    }
    if (free == slots_.size())
        free = i;
    else
        --removed_;
    const std::size_t number = letters_.size() / length_;
    // The number plus 2 must fit the slot's low 32 bits, or it would spill into the tag.
    Platform::Check(number + 2 < std::numeric_limits<std::uint32_t>::max(), "WordSet: too many words");
    letters_.insert(letters_.end(), word.begin(), word.end());
    slots_[free] = (Tag(hash) << 32) | (number + 2);
    ++count_;
    return true;
}

bool WordSet::Erase(std::u16string_view word) {
    const std::size_t i = Find(word, Hash(word));
    if (i == slots_.size()) return false;
    // Marking it Empty would cut off words that had probed past this slot. The letters stay in
    // letters_, so inserting the word again appends a new copy.
    slots_[i] = Removed;
    --count_;
    ++removed_;
    return true;
}

} // namespace Morvane::Zandrel
