/*
 * Stores words as a character tree in one vector, with nodes linked by index, so the links survive
 * when the vector grows. Lookups first upper-case the word, walk down its letters and then look
 * for an end-mark child; that end node carries the word's dictionary number and used flag. Insert
 * adds the missing tail of a word, Delete prunes what no other word needs, and freed slots are
 * handed out again by later inserts. Listing, counting and random drawing share a single walk, so
 * they agree on which words qualify.
 */
#include "puzzle/model/DictionaryTrie.h"

#include "platform/core/Text.h"

#include <unordered_set>

namespace Morvane::Zandrel {

namespace {
// An end mark is a child of the word's last letter, which lets "CAR" be a word while it is also
// the start of "CARD".
constexpr char16_t EndMark = u'$';
using TrieNode = DictionaryTrieNode;
} // namespace

// The root must be the first node pushed, because Root is index 0. Delete stops climbing there, so
// its slot is never freed.
DictionaryTrie::DictionaryTrie() {
    nodes_.push_back(TrieNode{});
}

std::int32_t DictionaryTrie::FindChildNode(std::int32_t node, char16_t value) const {
    for (std::int32_t c = Node(node).FirstChild; c != TrieNode::None; c = Node(c).NextSibling) {
        if (Node(c).Value == value) return c;
    }
    return TrieNode::None;
}

// Stops at the first letter without a matching child, so the Depth of the returned node is the
// number of letters matched; Root (depth 0) means none.
std::int32_t DictionaryTrie::PrefixWalk(std::u16string_view word) const {
    std::int32_t node = Root;
    for (const char16_t letter : word) {
        const std::int32_t child = FindChildNode(node, letter);
        if (child == TrieNode::None) break;
        node = child;
    }
    return node;
}

std::int32_t DictionaryTrie::EndNode(std::u16string_view upper) const {
    const std::int32_t prefix = PrefixWalk(upper);
    // A smaller depth means the walk broke off early: with only "CAR" stored, "CAT" stops at depth
    // 2 instead of 3. Without this test, "CARS" would pass as the word "CAR".
    if (static_cast<std::size_t>(Node(prefix).Depth) != upper.size()) return TrieNode::None;
    return FindChildNode(prefix, EndMark);
}

bool DictionaryTrie::Search(std::u16string_view word) const {
    return EndNode(Platform::Text::ToUpper(word)) != TrieNode::None;
}

std::int32_t DictionaryTrie::AppendChild(std::int32_t parent, char16_t value, int dictionary) {
    TrieNode node;
    node.Value = value;
    node.Parent = parent;
    node.Depth = Node(parent).Depth + 1;
    node.DictionaryOfWord = dictionary;
    std::int32_t index = 0;
    if (!freeNodes_.empty()) {
        index = freeNodes_.back();
        freeNodes_.pop_back();
        // The whole node is overwritten, which clears the links and the used flag left by the
        // slot's former owner.
        nodes_[static_cast<std::size_t>(index)] = node;
    } else {
        index = static_cast<std::int32_t>(nodes_.size());
        nodes_.push_back(node);
    }
    // Taken only after the push_back above, which may move the vector's storage and would leave an
    // earlier reference dangling.
    auto& p = nodes_[static_cast<std::size_t>(parent)];
    if (p.LastChild == TrieNode::None)
        p.FirstChild = index;
    else
        nodes_[static_cast<std::size_t>(p.LastChild)].NextSibling = index;
    p.LastChild = index;
    return index;
}

// Unlinks one child and frees its slot, but not the slots of any descendants, so the child has to
// be a leaf. LastChild must follow the removal: it becomes None when the only child goes, which is
// what AppendChild tests to set FirstChild.
void DictionaryTrie::DeleteChildNode(std::int32_t parent, std::int32_t child) {
    auto& p = nodes_[static_cast<std::size_t>(parent)];
    std::int32_t previous = TrieNode::None;
    for (std::int32_t c = p.FirstChild; c != TrieNode::None; previous = c, c = Node(c).NextSibling) {
        if (c != child) continue;
        const std::int32_t next = Node(c).NextSibling;
        if (previous == TrieNode::None)
            p.FirstChild = next;
        else
            nodes_[static_cast<std::size_t>(previous)].NextSibling = next;
        if (p.LastChild == c) p.LastChild = previous;
        freeNodes_.push_back(c);
        return;
    }
}

void DictionaryTrie::Insert(std::u16string_view word, int dictionaryToUse) {
    const std::u16string upper = Platform::Text::ToUpper(word);
    if (EndNode(upper) != TrieNode::None) return;
    std::int32_t node = PrefixWalk(upper);
    // Resumes after the shared prefix: with "CARE" stored, "CARD" starts at i = 3 and adds only D
    // and the end mark. The 99 on letter nodes is not consulted by Walk, which reads the number on
    // end nodes.
    for (std::size_t i = static_cast<std::size_t>(Node(node).Depth); i < upper.size(); ++i) {
        node = AppendChild(node, upper[i], 99);
    }
    AppendChild(node, EndMark, dictionaryToUse);
    ++numberOfAvailableWords_;
}

void DictionaryTrie::Delete(std::u16string_view word) {
    std::int32_t node = EndNode(Platform::Text::ToUpper(word));
    if (node == TrieNode::None) return;
    if (Node(node).Used)
        --numberOfUsedWords_;
    else
        --numberOfAvailableWords_;
    // Climbs while nodes are childless. With "CAR" and "CARD" stored, deleting "CARD" removes its
    // end mark and D, then stops at R, which still holds the end mark of "CAR".
    while (node != Root && Node(node).IsLeaf()) {
        const std::int32_t parent = Node(node).Parent;
        DeleteChildNode(parent, node);
        node = parent;
    }
}

void DictionaryTrie::SetWordUsed(std::u16string_view word, bool used) {
    const std::int32_t node = EndNode(Platform::Text::ToUpper(word));
    if (node == TrieNode::None) return;
    auto& end = nodes_[static_cast<std::size_t>(node)];
    // Setting the same state twice must not move the counters again; their sum stays the number of
    // words.
    if (end.Used == used) return;
    numberOfAvailableWords_ += used ? -1 : 1;
    numberOfUsedWords_ += used ? 1 : -1;
    end.Used = used;
}

// Depth-first, children in the order added; visit(text) for every qualifying end node.
template <typename Visit>
void DictionaryTrie::Walk(int dictionaryToUse, bool onlyAvailable, Visit&& visit) const {
    std::u16string text;
    std::int32_t node = Node(Root).FirstChild;
    while (node != TrieNode::None) {
        const auto& n = Node(node);
        if (n.Value == EndMark) {
            if (n.DictionaryOfWord <= dictionaryToUse && !(onlyAvailable && n.Used)) {
                // An end mark's depth is one more than the word's length, so the one for "CAR" at
                // depth 4 cuts the text to 3 letters. The cut matters when a longer branch such as
                // "CARD" was visited first.
                text.resize(static_cast<std::size_t>(n.Depth - 1));
                visit(text);
            }
        } else {
            text.resize(static_cast<std::size_t>(n.Depth - 1));
            text.push_back(n.Value);
        }
        if (n.FirstChild != TrieNode::None) {
            node = n.FirstChild;
            continue;
        }
        // Climbs to the nearest ancestor with an unvisited sibling. The root has neither sibling
        // nor parent, so after the last branch node becomes None and the walk ends.
        while (node != TrieNode::None && Node(node).NextSibling == TrieNode::None)
            node = Node(node).Parent;
        if (node != TrieNode::None) node = Node(node).NextSibling;
    }
}

std::vector<std::u16string> DictionaryTrie::GetAllWords(int dictionaryToUse, bool onlyAvailable) const {
    std::vector<std::u16string> words;
    Walk(dictionaryToUse, onlyAvailable, [&](const std::u16string& w) { words.push_back(w); });
    return words;
}

int DictionaryTrie::CountWords(int dictionaryToUse, bool onlyAvailable) const {
    int count = 0;
    Walk(dictionaryToUse, onlyAvailable, [&](const std::u16string&) { ++count; });
    return count;
}

std::vector<std::u16string> DictionaryTrie::GetRandomWords(int numberOfWords, int dictionaryToUse,
                                                           bool onlyAvailable, Platform::Random& rand) const {
    std::vector<std::u16string> result;
    if (numberOfWords <= 0) return result;
    const std::vector<std::u16string> words = GetAllWords(dictionaryToUse, onlyAvailable);
    if (words.size() < static_cast<std::size_t>(numberOfWords)) return result;
    // Words of a trie are distinct, so distinct indices mean distinct words.
    std::unordered_set<int> taken;
    const int count = static_cast<int>(words.size());
    // The size check above guarantees enough distinct indices. A repeated index is drawn again, so
    // rand may be called more than numberOfWords times, most often when nearly all the words are
    // wanted.
    while (result.size() < static_cast<std::size_t>(numberOfWords)) {
        const int i = rand.Range(0, count);
        if (!taken.insert(i).second) continue;
        result.push_back(words[static_cast<std::size_t>(i)]);
    }
    return result;
}

} // namespace Morvane::Zandrel
