#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SingletonComponentDestroyable.h"
#include "puzzle/model/BoardRules.h"
#include "puzzle/model/BoardState.h"
#include "puzzle/model/Gravity.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class UIImage;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class Level;
class LetterTile;
class ObjectPool;

// The play field of a level: a square grid of letter tiles built from a board state. The player traces
// words on it by swiping; it resolves found words, lets the other tiles fall toward the gravity side and
// tells the game when no word can be traced any more.
class LetterBoard : public Platform::SingletonComponentDestroyable<LetterBoard> {
public:
    using Tiles = std::vector<LetterTile*>;

    // The tile list passed with the two found events is the board's own selection: valid while the
    // handlers run, emptied right after. A handler that needs it later copies it.
    static inline Platform::Event<const std::u16string&, const Tiles&, bool> OnWordFound;
    static inline Platform::Event<const std::u16string&, const Tiles&> OnWordPotFound;
    static inline Platform::Event<const std::u16string&> OnSelectedWordChanged;
    static inline Platform::Event<> OnNoSolution;
    // true: the pot is full; false: the word is already in it.
    static inline Platform::Event<bool> OnWordPotAlreadyFound;
    static inline Platform::Event<> OnForceBoardComplete;
    // The board let go of its tiles: a new set-up began, or the board goes with its scene.
    static inline Platform::Event<> OnBoardCleared;

    // Set in the scene.
    Platform::Handle<Platform::Object> letterTileContainer; // carries a GridLayout
    Platform::Handle<LetterTile> letterTileTemplate;
    float tileSpacing = 0.f;
    bool enableLine = true;
    Platform::Handle<Platform::UIImage> lineSegmentTemplate;
    Platform::Handle<Platform::UIImage> lineEndTemplate;
    Platform::Handle<Platform::Object> lineContainer;

    LetterBoard();
    ~LetterBoard() override;

    void Initialize();
    void Setup(const BoardState& boardState);
    void StartAnimation();

    // Input from the tiles.
    void onBeginDrag(LetterTile* tile);
    void onDrag(LetterTile* tile);
    void onEndDrag();
    // Cancels the current swipe (the timed board's time ran out).
    void RemoveSelectWord();

    // Found words, falling tiles, checks.
    void FoundWord(const std::u16string& word, const Tiles& letterTilesForWord, bool isPotWord);
    void Relocate();
    void checkBoardIntegrity();
    void checkBoardIntegrityAfterLevelComplete();
    bool DisplayNextHintBoard(int& wordIndex);
    bool FoundAllWords() const;
    bool stillSolution() const;
    bool LevelCompleted() const { return foundWords_.size() >= currentWords_.size(); }
    // A failed board check asked for a restart that has not run yet.
    bool RestartPending() const;

    // Tutorial and solve.
    const Tiles& TutorialTransforms() const { return letterTiles_; }
    int TutorialGetWordIndex() const;
    std::u16string TutorialGetWord() const;

    // Double-pot rewards.
    void onDoublePot() { doublePot_ = true; }
    void onWordPotDoublePurchased(const std::string& /*productId*/) { doublePot_ = true; }

    // Properties.
    const std::vector<std::u16string>& PotWords() const { return potWords_; }
    const std::vector<std::u16string>& FoundWords() const { return foundWords_; }
    bool DobulePot() const { return doublePot_; }
    int TimeLeft() const { return timeLeft_; }
    void SetTimeLeft(int v) { timeLeft_ = v; }
    bool PotEnabled() const { return potEnabled_; }
    void SetPotEnabled(bool v) { potEnabled_ = v; }

    // State, for the screens and the tests.
    const Tiles& LetterTiles() const { return letterTiles_; }
    const Tiles& SelectedLetterTiles() const { return selectedLetterTiles_; }
    const std::u16string& SelectedWord() const { return selectedWord_; }
    const std::vector<std::u16string>& CurrentWords() const { return currentWords_; }
    const std::vector<Platform::Object*>& GridCells() const { return gridCells_; }
    int CurrentBoardSize() const { return currentBoardSize_; }
    float CurrentTileSize() const { return currentTileSize_; }
    Gravity BoardGravity() const { return gravity_; }
    bool HintBoardActive() const { return hintBoardActive_; }
    const Level* CurrentLevel() const { return level_; }
    // Segments of the trace line shown now (the end piece not counted).
    int ShownLineSegments() const;
    Platform::UIImage* LineEnd() const { return lineEnd_.Get(); }

private:
    void Reset();
    void PlaceHiddenCoins(const BoardState& boardState);
    // The container's grid for `side` tiles a row, at the largest tile size that fits.
    void FitGrid(Platform::Object& container, int side);
    // A pooled tile for cell `k`, set up from the saved board and listened to.
    LetterTile& PlaceTile(Platform::Object& cell, int k, const BoardState& boardState);
    // Takes the board's words and found words; the letters of the words still to find.
    int ReadWords(const BoardState& boardState);
    bool DecidePotEnabled(const BoardState& boardState) const;
    void InvokeCallBoardComplete();
    void SubscribeToDoublePotRewards();
    void SubscribeToVideoDoublePot();

    // Selection.
    void UpdateSelectedTiles(LetterTile* tile);
    bool CheckCanSelectTile(int tileIndex) const;
    void AddSelectedLetter(LetterTile* tile);
    void RemoveSelectedLetter(LetterTile* tile);
    void UpdateLine();
    void TrySelectWord();
    void ReleaseSelection();

    // Falling and checks.
    BoardRules::Cells RuleCells() const;
    void MoveTiles(const std::vector<BoardRules::TileMove>& moves);
    bool CountingChecks(const char* gridName, const char* tilesName, const std::string& levelText);
    void RestartBoard(const std::string& levelText);
    Platform::Routine RestartAtFrameEnd(std::function<void()> restart);
    void CancelRestart();
    std::string LevelText() const;
    void Design(std::string_view place, const std::vector<std::string>& values) const;

    std::unique_ptr<ObjectPool> LetterTilePool;
    std::unique_ptr<ObjectPool> LineSegmentPool;
    Level* level_ = nullptr;
    Tiles letterTiles_;
    Tiles selectedLetterTiles_;
    Platform::Handle<Platform::UIImage> lineEnd_;
    std::vector<std::u16string> currentWords_;
    std::vector<std::u16string> foundWords_;
    std::vector<std::u16string> potWords_;
    bool doublePot_ = false;
    bool potEnabled_ = false;
    int currentBoardSize_ = 0;
    float currentTileSize_ = 0.f;
    std::u16string selectedWord_;
    std::vector<Platform::Object*> gridCells_;
    Gravity gravity_ = Gravity::Bottom;
    bool hintBoardActive_ = false;
    int timeLeft_ = 0;
    bool initialized_ = false;
    Platform::RoutineId restartRoutine_ = 0;
    std::vector<Platform::ScopedConnection> tileConnections_;
    Platform::ScopedConnection doublePotPurchased_;
    Platform::ScopedConnection videoDoublePot_;
};

} // namespace Morvane::Zandrel
