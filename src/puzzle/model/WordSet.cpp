#include "puzzle/model/WordSet.h"

#include "platform/core/Guard.h"

#include <algorithm>
#include <limits>

namespace Morvane::Zandrel {

namespace {
// A power of two with room for twice the words, so growth stays rare.
std::size_t CapacityFor(std::size_t words) {
    std::size_t capacity = 16;
    while (capacity < words * 4)
        capacity *= 2;
    return capacity;
}
} // namespace

std::size_t WordSet::Hash(std::u16string_view word) const {
    std::uint64_t h = 1469598103934665603ull;
    for (const char16_t c : word) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::u16string_view WordSet::WordAt(std::uint32_t slot) const {
    return {letters_.data() + static_cast<std::size_t>(slot - 2) * length_, length_};
}

std::size_t WordSet::Find(std::u16string_view word) const {
    if (slots_.empty() || word.size() != length_) return slots_.size();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(word) & mask;; i = (i + 1) & mask) {
        const std::uint32_t s = slots_[i];
        if (s == Empty) return slots_.size();
        if (s != Removed && WordAt(s) == word) return i;
    }
}

bool WordSet::Contains(std::u16string_view word) const {
    return Find(word) != slots_.size();
}

void WordSet::Place(std::uint32_t value) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Hash(WordAt(value)) & mask;
    while (slots_[i] != Empty)
        i = (i + 1) & mask;
    slots_[i] = value;
}

void WordSet::Rehash(std::size_t capacity) {
    std::vector<std::uint32_t> old;
    old.swap(slots_);
    slots_.assign(capacity, Empty);
    removed_ = 0;
    for (const std::uint32_t s : old) {
        if (s != Empty && s != Removed) Place(s);
    }
}

void WordSet::Reserve(std::size_t words) {
    const std::size_t capacity = CapacityFor(words);
    if (capacity > slots_.size()) Rehash(capacity);
    letters_.reserve(words * length_);
}

bool WordSet::Insert(std::u16string_view word) {
    if (length_ == 0 || word.size() != length_ || Contains(word)) return false;
    // Keep at most half the table in use, removed slots included, so probes stay short and end.
    if ((count_ + removed_ + 1) * 2 > slots_.size()) Rehash(CapacityFor(count_ + 1));
    const std::size_t number = letters_.size() / length_;
    Platform::Check(number + 2 < std::numeric_limits<std::uint32_t>::max(), "WordSet: too many words");
    letters_.insert(letters_.end(), word.begin(), word.end());
    Place(static_cast<std::uint32_t>(number + 2));
    ++count_;
    return true;
}

bool WordSet::Erase(std::u16string_view word) {
    const std::size_t i = Find(word);
    if (i == slots_.size()) return false;
    slots_[i] = Removed;
    --count_;
    ++removed_;
    return true;
}

} // namespace Morvane::Zandrel
