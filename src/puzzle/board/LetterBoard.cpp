/*
 * Runs the letter board from set-up to its last word. Setup builds cells and tiles from a board
 * state; the tiles' drag events then grow or shrink the selection, and the end of a drag resolves
 * the traced word as a board word, a pot word or nothing. letterTiles_ and gridCells_ run in
 * parallel by cell index, with a null tile for an empty cell, and whatever moves tiles must keep
 * them in step. The board does not call Relocate itself: tiles fall when a caller asks for it
 * after a word is found.
 */
#include "puzzle/board/LetterBoard.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UIImage.h"
#include "puzzle/board/BoardHost.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/ObjectPool.h"
#include "puzzle/model/BoardRules.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Morvane::Zandrel {

using Platform::Object;

namespace {

constexpr float kPi = 3.14159265358979f;

// The game with its records loaded; none in tools and tests that run a bare board.
BoardHost* Manager() {
    BoardHost* gm = BoardHost::Current();
    // A game that is still loading counts as no game, so callers need a single null test before
    // they use its records.
    return gm && gm->Initialized() && gm->HasRecords() ? gm : nullptr;
}

bool Blank(const std::u16string& word) {
    // An empty word is blank too, since all_of holds on an empty range. Besides the space, just
    // U+0009 to U+000D count; other Unicode spaces do not.
    return std::all_of(word.begin(), word.end(),
                       [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); });
}

// Unsigned angle in degrees between two vectors.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
    const float la = glm::length(a), lb = glm::length(b);
    // A vector without length has no direction; returning 0 avoids dividing by zero.
    if (la <= 0.f || lb <= 0.f) return 0.f;
    // Rounding can push the cosine just past 1, where acos yields NaN, hence the clamp. The result
    // lies in 0 to 180 without a sign, so the caller has to work out which way to turn.
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.f, 1.f)) * 180.f / kPi;
}

} // namespace

LetterBoard::LetterBoard() = default;
LetterBoard::~LetterBoard() {
    // Listeners are told here while the members still exist; those are destroyed after this body
    // ends.
    OnBoardCleared();
}

void LetterBoard::Initialize() {
    // The tile template and container are required. The line's templates and container are
    // optional, and the trace is simply drawn without the pieces that are not there.
    Platform::Check(letterTileTemplate.Get() != nullptr, "LetterBoard: no tile template");
    Platform::Check(letterTileContainer.Get() != nullptr, "LetterBoard: no tile container");
    LetterTilePool = std::make_unique<ObjectPool>(letterTileTemplate->GetObject(), 16, GetObject());
    letterTiles_.clear();
    selectedLetterTiles_.clear();
    currentWords_.clear();
    foundWords_.clear();
    potWords_.clear();
    gridCells_.clear();
    if (lineSegmentTemplate.Get() && lineContainer.Get())
        LineSegmentPool = std::make_unique<ObjectPool>(lineSegmentTemplate->GetObject(), 16, *lineContainer);
    if (lineEndTemplate.Get() && lineContainer.Get()) {
        // One end piece serves every swipe: it is created hidden, and UpdateLine moves and shows
        // it.
        Object& end = Object::Instantiate(lineEndTemplate->GetObject(), lineContainer.Get(), false);
        end.SetActive(false);
        lineEnd_ = Platform::Handle<Platform::UIImage>(end.GetComponent<Platform::UIImage>());
    }
    hintBoardActive_ = false;
    gravity_ = Gravity::Bottom;
    doublePot_ = false;
    SubscribeToDoublePotRewards();
    initialized_ = true;
}

void LetterBoard::SubscribeToDoublePotRewards() {
    // Without a game just the purchase event is left out. The video event is static, so it can be
    // connected either way.
    if (BoardHost* host = BoardHost::Current())
        doublePotPurchased_ = host->WordPotDoublePurchased().Connect(
            [this](const std::string& productId) { onWordPotDoublePurchased(productId); });
    SubscribeToVideoDoublePot();
}

void LetterBoard::SubscribeToVideoDoublePot() {
    videoDoublePot_ = BoardHost::OnVideoDoublePot.Connect([this] { onDoublePot(); });
}

void LetterBoard::Reset() {
    // Listeners hear of the clearing first, while the old tiles are still in place. After that the
    // tiles go back under the board before their cells are destroyed, so that no tile hangs under
    // a dying cell. letterTiles_ keeps its old entries until Setup clears it.
    OnBoardCleared();
    for (LetterTile* tile : letterTiles_) {
        if (!tile) continue;
        tile->SetSelectedFlag(false);
        tile->SetActive(true);
        tile->SetFound(false);
        tile->GetObject().SetActive(false);
        tile->GetObject().SetParent(&GetObject(), false);
    }
    // Pooled tiles are used again, so their old connections must go; otherwise a tile placed a
    // second time would report each drag twice.
    tileConnections_.clear();
    // A swipe under way belongs to the old board.
    selectedLetterTiles_.clear();
    selectedWord_.clear();
    LetterTile::IsPointerDown = false;
    if (LetterTilePool) LetterTilePool->ReturnAllObjectsToPool();
    for (Object* cell : gridCells_) {
        cell->SetActive(false);
        cell->Destroy();
    }
    gridCells_.clear();
    currentWords_.clear();
    foundWords_.clear();
    potWords_.clear();
    UpdateLine();
    level_ = nullptr;
    // The level stays null when no loaded game is there, so every use of level_ has to allow for
    // that.
    if (BoardHost* gm = Manager()) level_ = gm->CurrentLevelInfo();
}

void LetterBoard::Setup(const BoardState& boardState) {
    // The order below matters: the tiles come first, the hidden coins are then spread over them,
    // the words are read and compared with the tile count, and the integrity check comes last
    // because it needs all of these.
    if (!initialized_) Initialize();
    CancelRestart();
    Reset();
    letterTiles_.clear();
    gravity_ = GravityFromInt(boardState.gravity);
    const int cells = std::max(0, boardState.wordBoardSize);
    // The side is the whole part of the square root: 25 cells give 5, and 30 cells give 5 as well.
    // The tiny addition keeps a root computed just under a whole number from being cut to one
    // less.
    currentBoardSize_ = static_cast<int>(std::sqrt(static_cast<double>(cells)) + 1e-9);
    Object& container = *letterTileContainer;
    FitGrid(container, std::max(1, currentBoardSize_));

    int usedCells = 0;
    for (int k = 0; k < cells; ++k) {
        Object& cell = container.CreateChild("grid_object " + std::to_string(k));
        gridCells_.push_back(&cell);
        // Cells beyond the end of a short tileStates list count as empty instead of being read out
        // of range.
        const bool used =
            k < static_cast<int>(boardState.tileStates.size()) &&
            boardState.tileStates[static_cast<std::size_t>(k)] == BoardState::TileState::UsedButNotFound;
        if (!used) {
            letterTiles_.push_back(nullptr);
            continue;
        }
        ++usedCells;
        letterTiles_.push_back(&PlaceTile(cell, k, boardState));
    }

    PlaceHiddenCoins(boardState);
    // There must be a used tile for each letter still to find: open words of 4 and 5 letters need
    // 9, so 8 tiles are reported. Surplus tiles are accepted, and the set-up goes on after a
    // report. ReadWords also fills the word lists, which the debug line and the integrity check
    // below read.
    if (usedCells < ReadWords(boardState)) Design("BoardTileStatesNotMatching", {LevelText()});

    potEnabled_ = DecidePotEnabled(boardState);
    if (potEnabled_) potWords_ = boardState.potWords;
    const BoardHost* gm = Manager();
    // This overwrites the flag, so a double pot gained on the previous board carries over only
    // through the board state or the game's multiplier.
    doublePot_ = boardState.doublePot || (gm && gm->WordPotMultiplier() > 1);

    // Forces the layout now instead of leaving it to a later pass, so the cells have their places
    // before other code reads their positions.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    std::string joined;
    for (const auto& word : currentWords_) {
        if (!joined.empty()) joined.push_back(',');
        joined.append(Platform::Text::ToUtf8(word));
    }
    BoardHost::Debug(joined);
    checkBoardIntegrity();
}

void LetterBoard::FitGrid(Object& container, int side) {
    const glm::vec2 area = container.Rect().Size();
    // Takes the tighter of the two directions. An area of 620 by 700 with 5 tiles a row and a
    // spacing of 5 loses 20 to gaps, which allows 120 across and 136 down, so tiles are 120. The
    // side must be at least 1, which Setup ensures.
    const float gaps = tileSpacing * static_cast<float>(side - 1);
    currentTileSize_ =
        std::min((area.x - gaps) / static_cast<float>(side), (area.y - gaps) / static_cast<float>(side));
    auto* grid = container.GetComponent<Platform::GridLayout>();
    if (!grid) grid = &container.AddComponent<Platform::GridLayout>();
    grid->cellSize = glm::vec2(currentTileSize_);
    grid->spacing = glm::vec2(tileSpacing);
    grid->constraint = Platform::GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = side;
    grid->childAlignment = Platform::TextAnchor::MiddleCenter;
}

LetterTile& LetterBoard::PlaceTile(Object& cell, int k, const BoardState& boardState) {
    // A list shorter than the board yields -1, which matches no word index and no position, as
    // positions count from 1. A missing letter likewise becomes a question mark.
    auto intAt = [k](const std::vector<int>& values) {
        return k < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(k)] : -1;
    };
    Object& object = LetterTilePool->GetObject();
    auto* tile = object.GetComponent<LetterTile>();
    Platform::Check(tile != nullptr, "LetterBoard: the tile template has no LetterTile");
    tile->OnExtractedFromPool();
    tile->SetTileIndex(k);
    tile->SetLetter(k < static_cast<int>(boardState.tileLetters.size())
                        ? boardState.tileLetters[static_cast<std::size_t>(k)]
                        : u'?');
    object.SetParent(&cell, false);
    object.anchorMin = object.anchorMax = object.pivot = glm::vec2(0.5f);
    object.anchoredPosition = {0.f, 0.f};
    object.SetActive(true);
    const float width = object.Rect().Size().x;
    // The tile keeps its own size and is scaled to the cell: 200 wide in a cell of 120 gives 0.6.
    // A width of zero keeps the scale at 1 rather than dividing by it.
    const float s = width > 0.f ? currentTileSize_ / width : 1.f;
    object.localScale = {s, s};
    object.localRotation = 0.f;
    tile->SetScale(s);
    tile->SetCharPositionInWord(intAt(boardState.CharPositionInWord));
    tile->SetWordIndex(intAt(boardState.WordIndex));
    tileConnections_.push_back((*tile->OnBeginDrag).Connect([this](LetterTile* t) { onBeginDrag(t); }));
    tileConnections_.push_back((*tile->OnDrag).Connect([this](LetterTile* t) { onDrag(t); }));
    tileConnections_.push_back((*tile->OnEndDrag).Connect([this] { onEndDrag(); }));
    tile->OnSetupStartAnimation();
    return *tile;
}

int LetterBoard::ReadWords(const BoardState& boardState) {
    int remainingLetters = 0;
    for (std::size_t i = 0; i < boardState.words.size(); ++i) {
        const std::u16string& word = boardState.words[i];
        if (word.empty() || Blank(word)) {
            Design("Board", {"EmptyWord", LevelText()});
            continue;
        }
        currentWords_.push_back(word);
        // The flag is looked up by the state's own index, which also counts blank words skipped
        // above. A word without a flag counts as not found.
        const bool found = i < boardState.foundWords.size() && boardState.foundWords[i];
        if (found)
            foundWords_.push_back(word);
        else
            remainingLetters += static_cast<int>(word.size());
    }
    return remainingLetters;
}

bool LetterBoard::DecidePotEnabled(const BoardState& boardState) const {
    BoardHost* gm = Manager();
    // Without a game there is no vocabulary to test pot words against, so the pot stays closed. A
    // money level opens it whatever the other conditions say.
    if (!gm) return false;
    if (gm->IsCurrentLevelMoney()) return true;
    return gm->WordPotTutorialCompleted() && !gm->IsCurrentLevelHourly() &&
           !gm->IsLevelComplete(boardState.wordBoardId) && level_ && level_->MaxNumberHiddenWords() > 0;
}

void LetterBoard::PlaceHiddenCoins(const BoardState& boardState) {
    BoardHost* gm = Manager();
    if (!gm || !level_) return;
    const int most = level_->MaxNumberHiddenCoins();
    if (most <= 0 || boardState.hiddenCoinsFound >= most || gm->IsLevelComplete(level_->LevelID())) return;
    // Coins found earlier count toward the level's limit: with 3 allowed and 1 found, 2 remain to
    // be placed.
    const int needed = most - boardState.hiddenCoinsFound;
    const int withTile = static_cast<int>(std::count_if(
        letterTiles_.begin(), letterTiles_.end(), [](const LetterTile* t) { return t && t->HiddenCoin(); }));
    int placed = 0;
    while (placed < needed && placed < withTile) {
        const int k = gm->LevelRnd().Range(0, static_cast<int>(letterTiles_.size()));
        LetterTile* tile = letterTiles_[static_cast<std::size_t>(k)];
        // A draw that hits an empty cell, a tile without a coin or a coin already showing does not
        // count and is repeated.
        if (!tile || !tile->HiddenCoin() || tile->HiddenCoinShown()) continue;
        tile->HiddenCoin()->GetObject().SetActive(true);
        ++placed;
    }
}

void LetterBoard::StartAnimation() {
    float delay = 0.f;
    for (LetterTile* tile : letterTiles_) {
        if (!tile) continue;
        tile->OnStartAnimation(delay);
        // Empty cells add no delay, so gaps in the board cause no pause: the tenth tile starts
        // 0.09 after the first.
        delay += 0.01f;
    }
    // A board that loads with all its words found has no word left to trigger OnWordFound, so its
    // completion is raised from here.
    if (FoundAllWords()) Invoke("InvokeCallBoardComplete", 1.f, [this] { InvokeCallBoardComplete(); });
}

void LetterBoard::InvokeCallBoardComplete() {
    Design("Board", {"FoundAllWords", LevelText()});
    OnForceBoardComplete();
}

// ---- Selection ----

void LetterBoard::onBeginDrag(LetterTile* tile) {
    UpdateSelectedTiles(tile);
}
// A swipe starts only where the finger went down: one pressed on a tile the board refuses (a guided
// board's other tiles) takes no tile it slides onto, so it cannot turn into a shorter word.
void LetterBoard::onDrag(LetterTile* tile) {
    if (!selectedLetterTiles_.empty()) UpdateSelectedTiles(tile);
}
void LetterBoard::onEndDrag() {
    TrySelectWord();
}

void LetterBoard::UpdateSelectedTiles(LetterTile* tile) {
    if (!tile || !tile->Active()) return;
    // An unselected tile is added if it is still in play and next to the last one.
    if (!tile->Selected()) {
        if (!tile->Found() && CheckCanSelectTile(tile->TileIndex())) AddSelectedLetter(tile);
        return;
    }
    const std::size_t n = selectedLetterTiles_.size();
    // Sliding back onto the last tile but one takes back the latest letter: with C, A, T traced,
    // returning to A drops T. Other selected tiles are ignored, so no tile enters a word twice.
    if (n >= 2 && selectedLetterTiles_[n - 2] == tile) RemoveSelectedLetter(selectedLetterTiles_.back());
}

bool LetterBoard::CheckCanSelectTile(int tileIndex) const {
    // The first tile may lie anywhere; later ones must neighbour the most recent tile, not just
    // some tile of the trace.
    if (selectedLetterTiles_.empty()) return true;
    return BoardRules::AreNeighbourCells(selectedLetterTiles_.back()->TileIndex(), tileIndex,
                                         std::max(1, currentBoardSize_));
}

void LetterBoard::AddSelectedLetter(LetterTile* tile) {
    tile->SetSelected(true);
    // The tile list and the word grow and shrink together, one letter for each tile, and both are
    // up to date before listeners run.
    selectedLetterTiles_.push_back(tile);
    selectedWord_.push_back(tile->Letter());
    UpdateLine();
    OnSelectedWordChanged(selectedWord_);
}

void LetterBoard::RemoveSelectedLetter(LetterTile* tile) {
    tile->SetSelected(false);
    std::erase(selectedLetterTiles_, tile);
    // The word loses its last letter whichever tile is passed, so the tile has to be the last one
    // selected.
    if (!selectedWord_.empty()) selectedWord_.pop_back();
    UpdateLine();
    OnSelectedWordChanged(selectedWord_);
}

int LetterBoard::ShownLineSegments() const {
    return LineSegmentPool ? LineSegmentPool->UsedCount() : 0;
}

void LetterBoard::UpdateLine() {
    // The trace is rebuilt from nothing on each change. Hiding everything before the early return
    // is what clears the line when the selection is empty.
    if (LineSegmentPool) LineSegmentPool->ReturnAllObjectsToPool();
    if (auto* end = lineEnd_.Get()) end->GetObject().SetActive(false);
    if (!enableLine || selectedLetterTiles_.empty() || !lineContainer.Get()) return;
    Object& line = *lineContainer;
    // Line pieces keep their full size on a board 3 wide and shrink as the side grows: a side of 5
    // gives 0.6.
    const float a = 3.f / static_cast<float>(std::max(1, currentBoardSize_));
    std::vector<glm::vec2> points;
    for (const LetterTile* tile : selectedLetterTiles_) {
        // The point is taken from the cell, so the line keeps to the grid even while a tile is
        // away from its place.
        const Object* cell = tile->GetObject().Parent();
        points.push_back(line.WorldToLocal(cell ? cell->WorldPosition() : tile->GetObject().WorldPosition()));
    }
    for (std::size_t i = 0; LineSegmentPool && i + 1 < points.size(); ++i) {
        const glm::vec2 p1 = points[i], p2 = points[i + 1];
        Object& segment = LineSegmentPool->GetObject();
        segment.localScale = {a, a};
        const float angle = AngleBetween(p2 - p1, {1.f, 0.f});
        const float height = segment.sizeDelta.y;
        segment.SetLocalPosition(p1 + (p2 - p1) * 0.5f);
        // The length is divided by the scale that will multiply it again, and one height is added
        // so that neighbouring segments overlap at corners. Points 120 apart at scale 0.6 with
        // height 20 give 120 / 0.6 + 20 = 220. The height stays as it was, so a reused segment
        // does not grow.
        segment.sizeDelta = {glm::length(p2 - p1) / a + height, height};
        segment.SetActive(true);
        // The angle has no sign, so the direction comes from the heights: a step from (0, 0) to
        // (100, 100) turns by 45, one to (100, -100) by -45.
        segment.localRotation = p1.y > p2.y ? -angle : angle;
    }
    auto* endImage = lineEnd_.Get();
    if (!endImage) return;
    Object& end = endImage->GetObject();
    end.SetLocalPosition(points.back());
    end.SetActive(true);
    end.SetAsLastSibling();
    if (points.size() == 1) {
        end.localRotation = 0.f;
        end.localScale = {a, a};
        return;
    }
    const glm::vec2 q = points.back(), r = points[points.size() - 2];
    // A last step to the right mirrors the piece instead of turning it half round, which keeps the
    // turn within 90 degrees either way. A level step left or right gives 0, a step straight up
    // gives -90.
    const float h = glm::normalize(q - r).x > 0.f ? -1.f : 1.f;
    end.localScale = {a * h, a};
    const float angle = AngleBetween(r - q, {a * h, 0.f});
    end.localRotation = h * q.y > h * r.y ? -angle : angle;
}

void LetterBoard::TrySelectWord() {
    // Listeners get the empty word ahead of any found event, while selectedWord_ still holds the
    // trace for the tests below.
    OnSelectedWordChanged(u"");
    bool isFoundWord = false;
    bool isBoardWord = false;
    for (const std::u16string& word : currentWords_) {
        if (word != selectedWord_) continue;
        isBoardWord = true;
        if (std::find(foundWords_.begin(), foundWords_.end(), word) == foundWords_.end()) {
            FoundWord(selectedWord_, selectedLetterTiles_, false);
            isFoundWord = true;
        }
        // Handlers run by FoundWord may set up another board and refill currentWords_, so the loop
        // must not step on after a match.
        break;
    }
    // A board word found earlier is passed over silently: isBoardWord keeps it from being offered
    // to the pot as well.
    if (!isFoundWord && !isBoardWord && potEnabled_ && !selectedWord_.empty()) {
        if (std::find(potWords_.begin(), potWords_.end(), selectedWord_) != potWords_.end()) {
            OnWordPotAlreadyFound(false);
        } else if (BoardHost* gm = Manager();
                   gm && gm->GameVocabulary() && gm->GameVocabulary()->isWordInDictionary(selectedWord_)) {
            const int most = level_ ? level_->MaxNumberHiddenWords() : 0;
            // With a limit of 10, a new word is taken while 9 are held; the next one reports a
            // full pot. Without a level the limit is 0, so nothing is taken.
            if (static_cast<int>(potWords_.size()) < most)
                FoundWord(selectedWord_, selectedLetterTiles_, true);
            else
                OnWordPotAlreadyFound(true);
        }
    }
    ReleaseSelection();
}

void LetterBoard::ReleaseSelection() {
    // The selection is emptied before the tiles are told, so whatever SetSelected sets off cannot
    // alter the list being walked.
    const Tiles released = std::exchange(selectedLetterTiles_, {});
    for (LetterTile* tile : released)
        tile->SetSelected();
    selectedWord_.clear();
    UpdateLine();
}

void LetterBoard::RemoveSelectWord() {
    OnSelectedWordChanged(u"");
    // The trace is dropped without being looked up, so neither a board word nor a pot word can
    // come of it.
    selectedLetterTiles_.clear();
    selectedWord_.clear();
    UpdateLine();
}

// ---- Found words ----

void LetterBoard::FoundWord(const std::u16string& word, const Tiles& letterTilesForWord, bool isPotWord) {
    // Handlers may start another board; they get a list that stays whole while they run.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the caller's list may change under them
    const Tiles tiles = letterTilesForWord;
    // A pot word uses up no tiles: they stay in play, and the board's own progress is unchanged.
    if (isPotWord) {
        potWords_.push_back(word);
        OnWordPotFound(word, tiles);
        return;
    }
    // Recorded before the event at the end, so that its completed flag already counts this word.
    foundWords_.push_back(word);
    const int w =
        static_cast<int>(std::find(currentWords_.begin(), currentWords_.end(), word) - currentWords_.begin());
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        LetterTile* t = tiles[k];
        const int p = static_cast<int>(k) + 1;
        t->SetFound(true);
        if (t->HiddenCoinShown()) {
            Object* coinObject = &t->HiddenCoin()->GetObject();
            Object* parent = coinObject->Parent() ? coinObject->Parent()->Parent() : nullptr;
            if (BoardHost* gm = Manager()) gm->OnHiddenCoinFound(parent, 1, 1.f, nullptr);
            coinObject->SetActive(false);
        }
        // The player may spell a word with equal letters other than the ones laid out for it. Each
        // traced tile then takes over the place it was traced for, and the tile that held the
        // place gets the old marks in exchange. If R, marked word 4 position 1, is traced as
        // letter 2 of word 2 in place of Q, R becomes word 2 position 2 and Q word 4 position 1.
        // The hints rely on these marks.
        if (t->WordIndex() == w && t->CharPositionInWord() == p) continue;
        LetterTile* other = nullptr;
        for (std::size_t j = k + 1; j < tiles.size() && !other; ++j)
            if (tiles[j]->WordIndex() == w && tiles[j]->CharPositionInWord() == p) other = tiles[j];
        for (std::size_t j = 0; j < letterTiles_.size() && !other; ++j)
            if (letterTiles_[j] && letterTiles_[j]->WordIndex() == w &&
                letterTiles_[j]->CharPositionInWord() == p)
                other = letterTiles_[j];
        if (!other) continue;
        other->SetCharPositionInWord(t->CharPositionInWord());
        other->SetWordIndex(t->WordIndex());
        t->SetCharPositionInWord(p);
        t->SetWordIndex(w);
    }
    // Raised last, since a handler may start another board and the members would then describe
    // that one.
    OnWordFound(word, tiles, FoundAllWords());
}

bool LetterBoard::FoundAllWords() const {
    // Words are compared by text, so a word listed twice needs finding once. A board without words
    // counts as complete.
    return std::all_of(currentWords_.begin(), currentWords_.end(), [&](const std::u16string& word) {
        return std::find(foundWords_.begin(), foundWords_.end(), word) != foundWords_.end();
    });
}

void LetterBoard::Relocate() {
    MoveTiles(BoardRules::Fall(RuleCells(), gravity_));
    // The game hears of the new layout before the board can report that it has no solution.
    if (BoardHost* gm = Manager()) gm->OnWordFoundRelocationFinished(letterTiles_, false);
    if (!stillSolution() && foundWords_.size() < currentWords_.size()) OnNoSolution();
}

// Each tile changes cells keeping its place on screen; the ones still in play then hop into their new
// cells, while found tiles stay over the answer grid, where they flew.
void LetterBoard::MoveTiles(const std::vector<BoardRules::TileMove>& moves) {
    // After this each moved tile sits at its target index, which is why the loops below look it up
    // by m.to.
    BoardRules::ApplyMoves(letterTiles_, moves);
    for (const BoardRules::TileMove& m : moves) {
        LetterTile* tile = letterTiles_[static_cast<std::size_t>(m.to)];
        tile->GetObject().SetParent(gridCells_[static_cast<std::size_t>(m.to)], true);
        tile->SetTileIndex(m.to);
    }
    // A second loop, so every moved tile has its new cell before the first animation starts.
    for (const BoardRules::TileMove& m : moves)
        if (LetterTile* tile = letterTiles_[static_cast<std::size_t>(m.to)]; !tile->Found())
            tile->RelocateTileAnimation();
}

BoardRules::Cells LetterBoard::RuleCells() const {
    BoardRules::Cells cells;
    cells.side = std::max(1, currentBoardSize_);
    for (const LetterTile* tile : letterTiles_) {
        // Empty cells get entries as well, so both lists stay as long as the board and an index
        // means the same cell here and in letterTiles_.
        cells.states.push_back(!tile           ? BoardRules::TileState::NotUsed
                               : tile->Found() ? BoardRules::TileState::Found
                                               : BoardRules::TileState::UsedButNotFound);
        cells.letters.push_back(tile ? tile->Letter() : u'\0');
    }
    return cells;
}

bool LetterBoard::stillSolution() const {
    std::vector<std::u16string> toFind;
    for (const std::u16string& word : currentWords_)
        if (std::find(foundWords_.begin(), foundWords_.end(), word) == foundWords_.end())
            toFind.push_back(word);
    return BoardRules::StillSolvable(RuleCells(), toFind);
}

// ---- Checks ----

bool LetterBoard::CountingChecks(const char* gridName, const char* tilesName, const std::string& levelText) {
    int remaining = 0;
    for (const auto& word : currentWords_)
        if (std::find(foundWords_.begin(), foundWords_.end(), word) == foundWords_.end())
            remaining += static_cast<int>(word.size());
    const int shown =
        static_cast<int>(std::count_if(letterTiles_.begin(), letterTiles_.end(),
                                       [](const LetterTile* t) { return t && t->GetObject().ActiveSelf(); }));
    // Both counts must cover the letters still to find. With 9 letters left, 8 cells fail under
    // the grid's name, while 25 cells with 8 active tiles fail under the tiles' name. A surplus
    // passes.
    const char* failed = static_cast<int>(gridCells_.size()) < remaining ? gridName
                         : shown < remaining                             ? tilesName
                                                                         : nullptr;
    if (!failed) return true;
    Design(failed, {levelText});
    RestartBoard(levelText);
    return false;
}

void LetterBoard::checkBoardIntegrity() {
    // A failed count has already asked for a restart, so the words are not tested on such a board.
    // They are also not tested before the first found word or after the last.
    if (!CountingChecks("GridGameObjectsCounterCheck", "LetterTilesCounterCheck", LevelText())) return;
    if (!foundWords_.empty() && foundWords_.size() < currentWords_.size() && !stillSolution()) OnNoSolution();
}

void LetterBoard::checkBoardIntegrityAfterLevelComplete() {
    CountingChecks("GridGameObjectsCounterCheckLevelComplete", "LetterTilesCounterCheckLevelComplete",
                   level_ ? LevelIdText(level_->LevelID()) : LevelText());
}

// The restart runs once the set-up that asked for it and its callers are done, at the frame's end, so
// the screens never set up a board from inside its own set-up; a newer set-up cancels it.
void LetterBoard::RestartBoard(const std::string& levelText) {
    // Replaces a restart that is already pending, so repeated failures lead to a single rebuild.
    CancelRestart();
    if (!Manager()) return;
    auto restart = [this, levelText] {
        // Cleared before the game is called: the rebuild can lead back into Setup, whose
        // CancelRestart would otherwise stop the very routine that is running. The game is looked
        // up again because it may have gone during the wait.
        restartRoutine_ = 0;
        if (BoardHost* gm = Manager()) gm->RestartBoardOf(levelText);
    };
    // An inactive board runs no routine; a delayed call still comes after the set-up.
    if (GetObject().ActiveInHierarchy())
        restartRoutine_ = StartRoutine(RestartAtFrameEnd(std::move(restart)));
    else
        Invoke("RestartBoard", 0.f, std::move(restart));
}

Platform::Routine LetterBoard::RestartAtFrameEnd(std::function<void()> restart) {
    // The function is a by-value parameter, so the coroutine keeps its own copy across this wait;
    // a reference could outlive what it refers to.
    co_await Platform::WaitForEndOfFrame{};
    restart();
}

void LetterBoard::CancelRestart() {
    // Both kinds of pending restart are cancelled, because the board may have been active or
    // inactive when it was asked for.
    if (restartRoutine_ != 0) StopRoutine(std::exchange(restartRoutine_, 0));
    CancelInvoke("RestartBoard");
}

bool LetterBoard::RestartPending() const {
    return restartRoutine_ != 0 || IsInvoking("RestartBoard");
}

std::string LetterBoard::LevelText() const {
    return level_ ? LevelIdText(level_->LevelID()) : std::string();
}

void LetterBoard::Design(std::string_view place, const std::vector<std::string>& values) const {
    BoardHost::Design(place, values);
}

// ---- Hints and tutorial ----

bool LetterBoard::DisplayNextHintBoard(int& wordIndex) {
    // Stays -1 on each path that returns false.
    wordIndex = -1;
    if (hintBoardActive_) return false;
    for (std::size_t i = 0; i < currentWords_.size(); ++i) {
        if (std::find(foundWords_.begin(), foundWords_.end(), currentWords_[i]) != foundWords_.end())
            continue;
        for (LetterTile* tile : letterTiles_) {
            // Position 1 is a word's first letter. If no tile carries that mark for an open word,
            // the search goes on to the next open word.
            if (!tile || tile->CharPositionInWord() != 1 || tile->WordIndex() != static_cast<int>(i))
                continue;
            // Set before the animation starts, so that a callback that runs at once still leaves
            // the flag cleared.
            hintBoardActive_ = true;
            // The animation may finish after the board is gone, so the callback holds a handle and
            // tests it instead of capturing this.
            Platform::Handle<LetterBoard> self(this);
            tile->HintBoardAnimation([self] {
                if (auto* board = self.Get()) board->hintBoardActive_ = false;
            });
            wordIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

int LetterBoard::TutorialGetWordIndex() const {
    for (std::size_t i = 0; i < currentWords_.size(); ++i)
        if (std::find(foundWords_.begin(), foundWords_.end(), currentWords_[i]) == foundWords_.end())
            return static_cast<int>(i);
    return -1;
}

std::u16string LetterBoard::TutorialGetWord() const {
    const int i = TutorialGetWordIndex();
    // An index of -1 means all words are found and becomes an empty string, since it must not
    // reach the list.
    return i < 0 ? std::u16string() : currentWords_[static_cast<std::size_t>(i)];
}

} // namespace Morvane::Zandrel
