/*
 * Holds the words for boards and the bonus words for the pot, both filed by word length, and
 * tracks which were used lately. Loading fills a trie per length for board words and a WordSet per
 * length for pot words. Board building asks whether a list of lengths can be met and then draws
 * words for it. Used words are kept out of new draws by a flag in their trie or by removal from
 * their pot set, and queues remember the order so that the oldest are given back once a limit is
 * passed.
 */
#include "puzzle/model/Vocabulary.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace Morvane::Zandrel {

namespace {

// The text upper-cased in 16-bit units. Dictionaries are mostly plain ASCII, which is done here
// directly; anything else goes through the platform's one-to-one upper-casing.
std::u16string UpperText(std::string_view utf8Text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast to unsigned char.
    const bool ascii = std::all_of(utf8Text.begin(), utf8Text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) return Platform::Text::ToUpper(Platform::Text::ToU16(utf8Text));
    std::u16string text(utf8Text.size(), u'\0');
    std::transform(utf8Text.begin(), utf8Text.end(), text.begin(),
                   [](char c) { return static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return text;
}

// Hands every non-empty ';'-separated word of the upper-cased text to f.
template <typename F> void ForEachWord(std::u16string_view text, F&& f) {
    std::size_t start = 0;
    // Stepping past the final separator ends the loop, and empty stretches are dropped:
    // "CAT;;DOG;" yields just "CAT" and "DOG".
    while (start <= text.size()) {
        std::size_t end = text.find(u';', start);
        if (end == std::u16string_view::npos) end = text.size();
        if (end > start) f(text.substr(start, end - start));
        start = end + 1;
    }
}

} // namespace

void Vocabulary::AddBoardWords(std::string_view utf8Text, int dictionaryNumber) {
    // The temporary upper-cased text lives until the whole call is finished, so the views handed
    // to the callback stay valid.
    ForEachWord(UpperText(utf8Text), [&](std::u16string_view word) {
        boardDictionary_.try_emplace(word.size()).first->second.Insert(word, dictionaryNumber);
    });
}

void Vocabulary::AddPotWords(std::string_view utf8Text) {
    // This needs a name: byLength stores views into it, and they are read again after ForEachWord
    // has returned. Grouping first lets each set receive its words in one InsertAll call.
    const std::u16string text = UpperText(utf8Text);
    std::map<std::size_t, std::vector<std::u16string_view>> byLength;
    ForEachWord(text, [&](std::u16string_view word) { byLength[word.size()].push_back(word); });
    for (const auto& [length, words] : byLength)
        potDictionary_.try_emplace(length, length).first->second.InsertAll(words);
}

void Vocabulary::loadVocabularies(const std::string& language, const AssetLoader& loadAsset) {
    // The ascending order matters. Insert keeps the first number a word arrives with, so a word
    // listed in dictionaries 1 and 3 stays in 1 and is open to queries for 1.
    for (int dictionary = 1; dictionary <= 4; ++dictionary) {
        // Parts are numbered from 0 without gaps, and the first missing one ends the dictionary:
        // if part 2 is absent, part 3 is not asked for.
        for (int part = 0;; ++part) {
            const auto text = loadAsset(
                fmt::format("DictionariesBoard/Dictionary_Board_{}_{}_{}", language, dictionary, part));
            if (!text) break;
            AddBoardWords(*text, dictionary);
        }
    }
    for (int part = 0;; ++part) {
        const auto text = loadAsset(fmt::format("DictionariesPot/Dictionary_Pot_{}_{}", language, part));
        if (!text) break;
        AddPotWords(*text);
    }
}

const DictionaryTrie* Vocabulary::BoardTrie(int length) const {
    // Cast to size_t, a negative length would turn into a huge key.
    if (length < 0) return nullptr;
    const auto it = boardDictionary_.find(static_cast<std::size_t>(length));
    return it == boardDictionary_.end() ? nullptr : &it->second;
}

// Gives write access for changing used flags. It looks up with find rather than operator[], so
// asking about an unknown length does not create an empty trie.
DictionaryTrie* Vocabulary::BoardTrieOf(std::size_t length) {
    const auto it = boardDictionary_.find(length);
    return it == boardDictionary_.end() ? nullptr : &it->second;
}

const WordSet* Vocabulary::PotSet(int length) const {
    if (length < 0) return nullptr;
    const auto it = potDictionary_.find(static_cast<std::size_t>(length));
    return it == potDictionary_.end() ? nullptr : &it->second;
}

// Upper-casing is one-to-one, so the size of the word as given already selects the right trie or
// set. A board word marked used is still found, because Search ignores the flag.
bool Vocabulary::isWordInDictionary(std::u16string_view word) const {
    const auto board = boardDictionary_.find(word.size());
    if (board != boardDictionary_.end() && board->second.Search(word)) return true;
    const auto pot = potDictionary_.find(word.size());
    return pot != potDictionary_.end() && pot->second.Contains(word);
}

// Sums up repeats in order of first appearance: {3, 4, 3} becomes (3, 2), (4, 1). Callers need the
// totals because two words of length 3 must be two different words.
std::vector<std::pair<int, int>> Vocabulary::CountLengths(const std::vector<int>& lengths) {
    std::vector<std::pair<int, int>> counts;
    for (const int length : lengths) {
        const auto it =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == length; });
        if (it == counts.end())
            counts.emplace_back(length, 1);
        else
            ++it->second;
    }
    return counts;
}

bool Vocabulary::isCombinationAvailable(const std::vector<int>& lengths, int dictionaryToUse,
                                        bool searchOnlyAvailableWords) const {
    for (const auto& [length, needed] : CountLengths(lengths)) {
        const DictionaryTrie* trie = BoardTrie(length);
        if (trie == nullptr || trie->CountWords(dictionaryToUse, searchOnlyAvailableWords) < needed)
            return false;
    }
    return true;
}

// The words come back grouped by length, not in the order of lengths: {3, 4, 3} gives both
// 3-letter words and then the 4-letter one. Any length that cannot be met makes the whole result
// empty.
std::vector<std::u16string> Vocabulary::getListOfWordsForCombination(const std::vector<int>& lengths,
                                                                     int dictionaryToUse,
                                                                     bool searchOnlyAvailableWords,
                                                                     Platform::Random& rand) const {
    std::vector<std::u16string> result;
    for (const auto& [length, needed] : CountLengths(lengths)) {
        const DictionaryTrie* trie = BoardTrie(length);
        if (trie == nullptr) return {};
        auto words = trie->GetRandomWords(needed, dictionaryToUse, searchOnlyAvailableWords, rand);
        // needed is at least 1 here, so an empty answer can only mean too few words qualified.
        // Draws made for earlier lengths have already advanced rand by then.
        if (words.empty()) return {};
        result.insert(result.end(), std::make_move_iterator(words.begin()),
                      std::make_move_iterator(words.end()));
    }
    return result;
}

void Vocabulary::setWordUsedInLevel(std::u16string_view word) {
    DictionaryTrie* board = BoardTrieOf(word.size());
    if (board == nullptr || usedWordsInLevels_.Search(word)) return;
    board->SetWordUsed(word, true);
    std::u16string upper = Platform::Text::ToUpper(word);
    // The trie answers whether a word is remembered and the queue knows which came first, so both
    // must be updated together.
    usedWordsInLevels_.Insert(upper, AllWordsDictionary);
    usedWordsInLevelsQueue_.push_back(std::move(upper));
    // Once the count passes LevelsUsedWordsBuffer, the oldest word is forgotten and its flag is
    // cleared, which opens it to new boards again.
    while (usedWordsInLevels_.GetNumberOfWords() > LevelsUsedWordsBuffer &&
           !usedWordsInLevelsQueue_.empty()) {
        // Moved out before pop_front destroys the queue element, as the word is still needed for
        // the two steps below.
        const std::u16string oldest = std::move(usedWordsInLevelsQueue_.front());
        usedWordsInLevelsQueue_.pop_front();
        usedWordsInLevels_.Delete(oldest);
        if (DictionaryTrie* own = BoardTrieOf(oldest.size())) own->SetWordUsed(oldest, false);
    }
}

// Takes the word already upper-cased. The flag travels with the queue entry because, by the time
// the word is released, nothing else tells which store it was taken from.
void Vocabulary::RememberPotWord(const std::u16string& upper, bool fromBonusSet) {
    usedWordsInPot_.insert(upper);
    usedWordsInPotQueue_.push_back({upper, fromBonusSet});
    ReleaseOldestPotWords();
}

// Drops the oldest remembered bonus words beyond the limit, each giving back what remembering it took,
// whichever find pushed it out: a bonus word returns to its set, a board word to new boards.
void Vocabulary::ReleaseOldestPotWords() {
    while (usedWordsInPot_.size() > static_cast<std::size_t>(PotUsedWordsBuffer) &&
           !usedWordsInPotQueue_.empty()) {
        const PotEntry oldest = std::move(usedWordsInPotQueue_.front());
        usedWordsInPotQueue_.pop_front();
        usedWordsInPot_.erase(oldest.word);
        if (oldest.fromBonusSet) {
            const auto pot = potDictionary_.find(oldest.word.size());
            if (pot != potDictionary_.end()) pot->second.Insert(oldest.word);
        } else if (DictionaryTrie* own = BoardTrieOf(oldest.word.size())) {
            own->SetWordUsed(oldest.word, false);
        }
    }
}

void Vocabulary::setWordUsedInPot(std::u16string_view word) {
    if (usedWordsInPot_.contains(std::u16string(word))) return;
    const std::u16string upper = Platform::Text::ToUpper(word);
    DictionaryTrie* board = BoardTrieOf(word.size());
    // Search has to come first: SetWordUsed silently ignores an unknown word, which would then be
    // queued although nothing had been marked.
    if (board != nullptr && board->Search(word)) {
        board->SetWordUsed(word, true);
        RememberPotWord(upper, false);
    }
    const auto pot = potDictionary_.find(word.size());
    // Erase reports whether the set held the word, so only one really taken out is queued for
    // return. A word present in both stores gets two queue entries, one for each thing to give
    // back.
    if (pot != potDictionary_.end() && pot->second.Erase(word)) RememberPotWord(upper, true);
}

// Oldest first, in upper case; replaying the list in this order through setWordUsedInLevel keeps
// the same release order.
std::vector<std::u16string> Vocabulary::getListOfUsedWordsInLevel() const {
    return {usedWordsInLevelsQueue_.begin(), usedWordsInLevelsQueue_.end()};
}

// Follows the queue from oldest to newest, so a word that was both a board word and a bonus word
// can appear twice.
std::vector<std::u16string> Vocabulary::getListOfUsedWordsInPot() const {
    std::vector<std::u16string> words;
    words.reserve(usedWordsInPotQueue_.size());
    for (const PotEntry& entry : usedWordsInPotQueue_)
        words.push_back(entry.word);
    return words;
}

} // namespace Morvane::Zandrel
