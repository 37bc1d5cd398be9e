/*
 * Lays out the letter slots for a board's words and fills them as letters are hinted or words
 * found. Setup clears the old board, builds the rows and restores found words and hints;
 * Initialize must have run before, since it makes the pool. currentWords_ keeps the board's word
 * order, while allWordLetterTiles finds the slots by the word's text. DisplayLetter reveals a
 * letter in place and FoundWord flies the board's tiles onto the slots. Both set the slot's
 * Displayed flag, by which the hint methods tell what is still hidden.
 */
#include "puzzle/board/WordGrid.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/ObjectPool.h"
#include "puzzle/board/WordLetterTile.h"

#include <algorithm>
#include <utility>

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::Sequence;
using Platform::Tweens;

namespace {

// Rounds up for counts of zero or more: 7 words over 3 rows give (7 + 3 - 1) / 3 = 3 per row. A
// zero divisor gives 0, which GetTileSize meets when the board has no words.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

std::string Utf8(char16_t c) {
    return Platform::Text::ToUtf8(std::u16string(1, c));
}

// Draws from the level's generator while an initialized board host exists, otherwise from the
// general one.
Platform::Random& HintRandom() {
    if (BoardHost* host = BoardHost::Current(); host && host->Initialized()) return host->LevelRnd();
    return Platform::Random::General();
}

} // namespace

// Defined here, where ObjectPool is a complete type, as the pool's unique_ptr needs to delete it.
WordGrid::WordGrid() = default;
WordGrid::~WordGrid() = default;

// The listed counts are square boards from 2x2 to 8x8. Any other count gets 7 rows, more than a
// listed one.
int WordGrid::MaxRowsFor(int cells) {
    switch (cells) {
    case 4:
    case 9:
        return 2;
    case 16:
    case 25:
        return 3;
    case 36:
        return 4;
    case 49:
        return 5;
    case 64:
        return 6;
    default:
        return 7;
    }
}

void WordGrid::Initialize() {
    Platform::Check(tileTemplate.Get() != nullptr, "WordGrid: no slot template");
    Platform::Check(tileContainer.Get() != nullptr, "WordGrid: no container");
    // The slots start out under the grid itself and move into rows when a board is built. Sixteen
    // is only the starting stock; the pool makes more on demand.
    wordLetterTilePool = std::make_unique<ObjectPool>(*tileTemplate, 16, GetObject());
    allWordLetterTiles.clear();
    currentWords_.clear();
    rowObjects_.clear();
    SetupTileContainer();
}

// Reuses a layout that is already there, so calling it again adds no second one. Rows are
// stretched to the container's width, but their height is left alone because SetWordsInGrid sets
// it.
void WordGrid::SetupTileContainer() {
    Object& container = *tileContainer;
    auto* layout = container.GetComponent<Platform::VerticalLayout>();
    if (!layout) layout = &container.AddComponent<Platform::VerticalLayout>();
    layout->spacing = spaceBetweenRows;
    layout->childAlignment = Platform::TextAnchor::MiddleCenter;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
}

// Found words are restored before hints. DisplayLetter skips a slot that is already displayed, so
// a hinted letter inside a found word keeps the colouring of a found one.
void WordGrid::Setup(const BoardState& boardState) {
    Reset();
    SetWordsInGrid(boardState);
    for (std::size_t i = 0; i < boardState.words.size(); ++i) {
        // The found list may be shorter than the word list; a word without an entry counts as not
        // found.
        if (i >= boardState.foundWords.size() || !boardState.foundWords[i]) continue;
        const auto* slots = SlotsOf(boardState.words[i]);
        if (!slots) continue;
        for (WordLetterTile* slot : *slots) {
            // Caught for each slot, so one that fails is logged and the others are still restored.
            try {
                DisplayLetter(*slot, false, true, 0.f);
            } catch (const std::exception& e) {
                Design("FoundWords");
                Platform::Log::Error("WordGrid: {}", e.what());
            }
        }
    }
    for (auto [wordIndex, letterIndex] : boardState.hintLettersShown) {
        // A pair that is out of range throws inside the try, is logged and skipped, and the
        // remaining hints still appear.
        try {
            Platform::Check(wordIndex >= 0 && wordIndex < static_cast<int>(currentWords_.size()),
                            "hint pair names no word");
            const auto& slots = allWordLetterTiles.at(currentWords_[static_cast<std::size_t>(wordIndex)]);
            Platform::Check(letterIndex >= 0 && letterIndex < static_cast<int>(slots.size()),
                            "hint pair names no letter");
            DisplayLetter(*slots[static_cast<std::size_t>(letterIndex)], false, false, 0.f);
        } catch (const std::exception& e) {
            Design("HintLettersShown");
            Platform::Log::Error("WordGrid: {}", e.what());
        }
    }
}

void WordGrid::Reset() {
    // A flight of the previous board ends here, without its callback: its board is gone.
    for (Sequence& flight : flights_)
        flight.Kill();
    flights_.clear();
    // A tile still bouncing goes back to the pool now: the next board sets its scale.
    for (Platform::Tween& bounce : bounces_)
        bounce.Kill();
    bounces_.clear();
    for (auto& [word, slots] : allWordLetterTiles)
        for (WordLetterTile* slot : slots) {
            // The slots must leave their rows before the rows are destroyed below, or they would
            // be destroyed along with them and lost to the pool.
            slot->GetObject().SetActive(false);
            slot->GetObject().SetParent(&GetObject(), true);
        }
    // There is no pool yet if Reset runs before Initialize.
    if (wordLetterTilePool) wordLetterTilePool->ReturnAllObjectsToPool();
    for (Object* row : rowObjects_)
        row->Destroy();
    rowObjects_.clear();
    allWordLetterTiles.clear();
    currentWords_.clear();
}

// The row neither sizes nor stretches its children, so slots and word spaces keep the sizes given
// to them. It is listed in rowObjects_ so that Reset can destroy it.
Object& WordGrid::CreateNewTileRow() {
    Object& row = tileContainer->CreateChild("tile_row");
    auto& layout = row.AddComponent<Platform::HorizontalLayout>();
    layout.childAlignment = Platform::TextAnchor::MiddleCenter;
    layout.spacing = spaceBetweenLetters;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    rowObjects_.push_back(&row);
    return row;
}

// Starts from tileSize + 15 and shrinks in steps of 1 until the widest row fits the container's
// width and then all rows fit its height. Shrinking stops once the size is down to 1 or less, even
// if the rows still do not fit.
float WordGrid::GetTileSize(const BoardState& boardState) const {
    const int words = static_cast<int>(boardState.words.size());
    const int perRow = CeilDiv(words, MaxRowsFor(boardState.wordBoardSize));
    const int rows = CeilDiv(words, perRow);
    int widest = 0;
    // perRow is at least 1 whenever there is a word, so the loop moves on; with no words it does
    // not run.
    for (int start = 0; start < words; start += perRow) {
        int letters = 0;
        for (int i = start; i < std::min(words, start + perRow); ++i)
            letters += static_cast<int>(boardState.words[static_cast<std::size_t>(i)].size());
        widest = std::max(widest, letters);
    }
    const glm::vec2 area = tileContainer->Rect().Size();
    float t = tileSize + 15.f;
    if (words == 0) return t;
    const auto e = static_cast<float>(widest);
    const auto p = static_cast<float>(perRow);
    // A word of n letters has n - 1 gaps, so e letters in p words have e - p, plus p - 1 gaps
    // between words. Three words of four letters, with gaps of 5 and 30, need 12t + 45 + 60; in a
    // width of 1200 a start of 100 comes down to 91, which takes 1197.
    while (t > 1.f && e * t + spaceBetweenLetters * (e - p) + spaceBetweenWords * (p - 1.f) > area.x)
        t -= 1.f;
    const auto r = static_cast<float>(rows);
    // Continues from the size that fitted the width, so it can only shrink further and the width
    // still fits.
    while (t > 1.f && r * t + spaceBetweenRows * (r - 1.f) > area.y)
        t -= 1.f;
    return t;
}

void WordGrid::SetWordsInGrid(const BoardState& boardState) {
    maxRows = MaxRowsFor(boardState.wordBoardSize);
    const float t = GetTileSize(boardState);
    // Kept at 1 or more because it is used as a divisor below.
    const int perRow = std::max(1, CeilDiv(static_cast<int>(boardState.words.size()), maxRows));
    Object* row = &CreateNewTileRow();
    row->sizeDelta.y = t;
    for (std::size_t i = 0; i < boardState.words.size(); ++i) {
        const std::u16string& word = boardState.words[i];
        const int index = static_cast<int>(i);
        // With three words to a row, words 3 and 6 open new rows, and words 1, 2, 4 and 5 get a
        // space in front.
        if (index > 0 && index % perRow == 0) {
            row = &CreateNewTileRow();
            row->sizeDelta.y = t;
        }
        if (index % perRow != 0) {
            Object& space = row->CreateChild("word_space");
            space.sizeDelta = {spaceBetweenWords, t};
            space.AddComponent<Platform::LayoutElement>().preferredWidth = spaceBetweenWords;
        }
        std::vector<WordLetterTile*> slots;
        for (char16_t letter : word) {
            Object& object = wordLetterTilePool->GetObject();
            object.SetParent(row, false);
            // A pooled slot may come back with a scale left over from an earlier animation.
            object.localScale = {1.f, 1.f};
            auto* slot = object.GetComponent<WordLetterTile>();
            Platform::Check(slot != nullptr, "WordGrid: the slot template has no WordLetterTile");
            slot->Initialize();
            slot->SetLetter(letter);
            slot->FitTo(t);
            object.SetActive(true);
            object.sizeDelta = {t, t};
            auto* element = object.GetComponent<Platform::LayoutElement>();
            if (!element) element = &object.AddComponent<Platform::LayoutElement>();
            element->SetEnabled(true);
            element->preferredWidth = element->preferredHeight = t;
            slot->OnSetupStartAnimation();
            slots.push_back(slot);
        }
        // The map holds one list of slots for each text, so the words of a board have to be
        // distinct.
        allWordLetterTiles[word] = std::move(slots);
        currentWords_.push_back(word);
    }
    // Forces the layout now, so that sizes and positions can be read straight after Setup; a
    // flight aims at them.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*tileContainer);
}

// The slots of a word start together and each word follows 0.04 seconds after the one before, so
// the third starts at 0.08.
void WordGrid::StartAnimation() {
    float delay = 0.f;
    for (const std::u16string& word : currentWords_) {
        for (WordLetterTile* slot : allWordLetterTiles[word])
            slot->OnStartAnimation(delay);
        delay += 0.04f;
    }
}

// Null for a word that is not on the grid. The pointer must not be kept past Reset, which clears
// the map.
const std::vector<WordLetterTile*>* WordGrid::SlotsOf(const std::u16string& word) const {
    auto it = allWordLetterTiles.find(word);
    return it == allWordLetterTiles.end() ? nullptr : &it->second;
}

void WordGrid::DisplayLetter(WordLetterTile& slot, bool animate, bool isFound, float delay) {
    if (slot.Displayed()) return;
    // Set at once, even if the reveal is delayed, so a second hint in the meantime does not choose
    // this slot.
    slot.SetDisplayed(true);
    slot.ActivateHintColor(isFound);
    Platform::UIText* text = slot.LetterText();
    const std::string letter = Utf8(slot.Letter());
    if (!animate) {
        if (text) text->SetText(letter);
        return;
    }
    // The text is written only when the delayed punch starts, and may be gone by then, so the
    // callback holds a handle and its own copy of the letter.
    Platform::Handle<Platform::UIText> textHandle(text);
    Tweens::PunchScale(slot.GetObject(), {1.05f, 1.05f}, 1.5f, 4, RevealSeconds)
        .SetDelay(delay)
        .OnStart([textHandle, letter] {
            if (auto* t = textHandle.Get()) t->SetText(letter);
        });
}

// False means nothing was shown: an index is out of range or the letter is already displayed.
bool WordGrid::DisplayHintAt(int wordIndex, int letterIndex) {
    if (wordIndex < 0 || wordIndex >= static_cast<int>(currentWords_.size())) return false;
    const auto& slots = allWordLetterTiles[currentWords_[static_cast<std::size_t>(wordIndex)]];
    if (letterIndex < 0 || letterIndex >= static_cast<int>(slots.size())) return false;
    WordLetterTile& slot = *slots[static_cast<std::size_t>(letterIndex)];
    if (slot.Displayed()) return false;
    DisplayLetter(slot, true, false, 0.f);
    return true;
}

// Picks at random among the hidden letters that do not start a word, and turns to first letters
// only when no others are left. If one word hides only its first letter and another its third, the
// third is chosen.
bool WordGrid::DisplayNextHint(int& wordIndex, int& letterIndex) {
    std::vector<std::pair<int, int>> inner, first;
    for (std::size_t w = 0; w < currentWords_.size(); ++w) {
        const auto& slots = allWordLetterTiles[currentWords_[w]];
        for (std::size_t l = 0; l < slots.size(); ++l)
            if (!slots[l]->Displayed()) (l == 0 ? first : inner).emplace_back(int(w), int(l));
    }
    const auto& pairs = inner.empty() ? first : inner;
    if (pairs.empty()) {
        wordIndex = letterIndex = -1;
        return false;
    }
    // The result is used as an index into pairs, so the range has to leave out its upper end.
    const auto [w, l] =
        pairs[static_cast<std::size_t>(HintRandom().Range(0, static_cast<int>(pairs.size())))];
    wordIndex = w;
    letterIndex = l;
    DisplayLetter(
        *allWordLetterTiles[currentWords_[static_cast<std::size_t>(w)]][static_cast<std::size_t>(l)], true,
        false, 0.f);
    return true;
}

// Takes the first word in board order that still hides a letter and reveals the rest of it.
bool WordGrid::DisplayNextHintWord(int& wordIndex) {
    wordIndex = -1;
    for (std::size_t w = 0; w < currentWords_.size(); ++w) {
        const auto& slots = allWordLetterTiles[currentWords_[w]];
        if (std::all_of(slots.begin(), slots.end(), [](const WordLetterTile* s) { return s->Displayed(); }))
            continue;
        wordIndex = static_cast<int>(w);
        // The delay follows the letter's place in the word, and letters already displayed keep
        // their beat: if letter 0 is open, letter 1 still starts at 0.1 seconds.
        for (std::size_t j = 0; j < slots.size(); ++j)
            DisplayLetter(*slots[j], true, false, static_cast<float>(j) * 0.1f);
        return true;
    }
    return false;
}

// Counts flags, so the letters of a found word count from the start of their flight, before they
// land.
int WordGrid::numberOfLettersDisplayed() const {
    int count = 0;
    for (const auto& [word, slots] : allWordLetterTiles)
        count += static_cast<int>(std::count_if(slots.begin(), slots.end(),
                                                [](const WordLetterTile* s) { return s->Displayed(); }));
    return count;
}

// An unknown word, or one with fewer slots than tiles, hides the tiles and returns false without
// calling onTweenFinished, so the caller has to look at the result.
bool WordGrid::FoundWord(const std::u16string& word, const std::vector<LetterTile*>& letterTiles,
                         bool finalWord, std::function<void()> onTweenFinished) {
    auto it = allWordLetterTiles.find(word);
    if (it == allWordLetterTiles.end() || it->second.size() < letterTiles.size()) {
        Platform::Log::Error("There is no word \"{}\" on the WordGrid. Hidding the GameTiles.",
                             Platform::Text::ToUtf8(word));
        for (LetterTile* tile : letterTiles)
            if (tile) tile->GetObject().SetActive(false);
        return false;
    }
    const auto& slots = it->second;
    for (std::size_t i = 0; i < letterTiles.size(); ++i) {
        Platform::Check(letterTiles[i] != nullptr, "WordGrid: a found word without its tile");
        // Marked before the tile lands, so that no hint picks the slot during the flight.
        slots[i]->SetDisplayed(true);
        // The callback goes with the last tile, which has the longest starting delay and so lands
        // last when the tiles share the same timings.
        const bool last = i + 1 == letterTiles.size();
        TransitionAnimateOver(*letterTiles[i], *slots[i], finalWord, static_cast<int>(i),
                              last ? std::exchange(onTweenFinished, {}) : std::function<void()>{});
    }
    return true;
}

void WordGrid::TransitionAnimateOver(LetterTile& letterTile, WordLetterTile& slot, bool finalWord,
                                     int elementNumber, std::function<void()> onTweenFinished) {
    // Drop flights that have ended, so the list holds only the ones under way.
    std::erase_if(flights_, [](const Sequence& s) { return !s.IsActive(); });
    Object& tile = letterTile.GetObject();
    Object& target = slot.GetObject();
    const glm::vec2 tileSize = tile.Rect().Size();
    const glm::vec2 slotSize = target.Rect().Size();
    // The scale at which the tile matches the slot: a tile 100 wide over a slot 60 wide gives 0.6.
    // A tile without size keeps 1, which avoids a division by zero.
    const glm::vec2 endScale{tileSize.x > 0 ? slotSize.x / tileSize.x : 1.f,
                             tileSize.y > 0 ? slotSize.y / tileSize.y : 1.f};
    // Board and grid may sit under scaled parents: the scale asked for is the slot's size on screen.
    const glm::vec2 parentScale = tile.Parent() ? tile.Parent()->WorldScale() : glm::vec2(1.f);
    const glm::vec2 slotScale = target.WorldScale();
    // Turns the on-screen scale into one local to the tile's parent. With 0.6 from above, a slot
    // scale of 0.5 and a parent scale of 1.5, the result is 0.6 * 0.5 / 1.5 = 0.2. The lower limit
    // guards against a parent scaled to zero.
    const glm::vec2 localEnd = endScale * slotScale / glm::max(parentScale, glm::vec2(1e-6f));

    Sequence flight = Sequence::Create(*this);
    // Held until every step and callback is attached; Play below releases it.
    flight.Pause();
    // Staggers the tiles by 0.05 seconds. With the default timings, tile 3 waits 0.15, plays its
    // found animation for 0.4 and travels for 0.3, landing at 0.85.
    flight.AppendInterval(static_cast<float>(elementNumber) * 0.05f);
    // Calling FoundAnimation stops the tile's other animations and hides its coin right now, even
    // though its sequence plays only after the wait.
    flight.Append(letterTile.FoundAnimation());
    flight.Append(Tweens::ScaleX(tile, localEnd.x, 0.3f).SetEase(Platform::Ease::OutQuad));
    flight.Join(Tweens::ScaleY(tile, localEnd.y, 0.3f).SetEase(Platform::Ease::OutQuad));
    flight.Join(Tweens::Move(tile, target.WorldPosition(), 0.3f).SetEase(Platform::Ease::OutQuad));
    // Slot, tile or grid may be destroyed before the landing, so the callback holds handles and
    // checks them.
    Platform::Handle<WordLetterTile> slotHandle(&slot);
    Platform::Handle<Object> tileHandle(&tile);
    Platform::Handle<WordGrid> self(this);
    // The bounce plays after the landing, outside the flight: the fall or the completion does not wait
    // for it.
    flight.AppendCallback([slotHandle, tileHandle, self, localEnd] {
        if (auto* s = slotHandle.Get()) {
            s->FoundLetter();
            s->FoundParticles();
        }
        Object* landed = tileHandle.Get();
        WordGrid* grid = self.Get();
        if (!landed || !grid) return;
        std::erase_if(grid->bounces_, [](const Platform::Tween& b) { return !b.IsActive(); });
        // Grows the tile by 0.1 and back, half a second in all. Keeping the tween in bounces_ lets
        // Reset stop it before the tile is used again.
        grid->bounces_.push_back(
            Tweens::Scale(*landed, localEnd + glm::vec2(0.1f), 0.25f).SetLoops(2, Platform::LoopType::Yoyo));
    });
    // Holds the flight open for the length of the fireworks, so the completion of the final word
    // comes after them.
    if (finalWord)
        if (auto* fx = slot.FireworksFX()) flight.AppendInterval(fx->Duration());
    // Only the first tile carries the sound, so a word is heard once and not once for each letter.
    if (elementNumber == 0) flight.OnStart([] { BoardHost::Play(BoardSound::WordFound); });
    if (onTweenFinished) flight.OnComplete(std::move(onTweenFinished));
    flight.Play();
    flights_.push_back(flight);
}

// Ended flights stay in the list until the next one is added, so the active ones are counted
// instead of taking the list's size.
int WordGrid::FlightsInProgress() const {
    return static_cast<int>(
        std::count_if(flights_.begin(), flights_.end(), [](const Sequence& s) { return s.IsActive(); }));
}

void WordGrid::Design(std::string_view detail) const {
    BoardHost::Design("WordGrid", {std::string(detail)});
}

} // namespace Morvane::Zandrel
