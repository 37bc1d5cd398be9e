#pragma once

#include "platform/scene/Handle.h"
#include "platform/scene/SingletonComponentDestroyable.h"
#include "platform/tween/Tween.h"
#include "puzzle/model/BoardState.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class LetterTile;
class ObjectPool;
class WordLetterTile;

// The answer grid above the letter board: one slot per letter of every board word, in rows. Hints reveal
// letters; a found word's tiles fly from the board onto its slots.
class WordGrid : public Platform::SingletonComponentDestroyable<WordGrid> {
public:
    // Set in the scene.
    Platform::Handle<Platform::Object> tileTemplate; // carries a WordLetterTile
    Platform::Handle<Platform::Object> tileContainer;
    int maxRows = 7;
    float tileSize = 60.f;
    float spaceBetweenLetters = 8.f;
    float spaceBetweenWords = 36.f;
    float spaceBetweenRows = 10.f;

    WordGrid();
    ~WordGrid() override;

    void Initialize();
    void Setup(const BoardState& boardState);
    // Empties the grid; flights still under way end without their callbacks.
    void Reset();
    void StartAnimation();

    // False when the grid holds no such word: the tiles are hidden, nothing flies and no callback follows.
    bool FoundWord(const std::u16string& word, const std::vector<LetterTile*>& letterTiles, bool finalWord,
                   std::function<void()> onTweenFinished);
    bool DisplayHintAt(int wordIndex, int letterIndex);
    bool DisplayNextHint(int& wordIndex, int& letterIndex);
    bool DisplayNextHintWord(int& wordIndex);
    int numberOfLettersDisplayed() const;
    void DisplayLetter(WordLetterTile& wordLetterTile, bool animate, bool isFound, float delay);

    // How long a letter revealed by a hint takes to punch in.
    static constexpr float RevealSeconds = 0.6f;
    // Rows per board size.
    static int MaxRowsFor(int cells);
    // Slot size for a board state in the current container.
    float GetTileSize(const BoardState& boardState) const;

    // State, for the screens and the tests.
    const std::vector<std::u16string>& CurrentWords() const { return currentWords_; }
    const std::vector<WordLetterTile*>* SlotsOf(const std::u16string& word) const;
    const std::vector<Platform::Object*>& RowObjects() const { return rowObjects_; }
    // Letters still flying to their slots (each letter of a found word flies on its own).
    int FlightsInProgress() const;

private:
    void SetupTileContainer();
    void SetWordsInGrid(const BoardState& boardState);
    Platform::Object& CreateNewTileRow();
    void TransitionAnimateOver(LetterTile& letterTile, WordLetterTile& slot, bool finalWord,
                               int elementNumber, std::function<void()> onTweenFinished);
    void Design(std::string_view detail) const;

    std::unique_ptr<ObjectPool> wordLetterTilePool;
    std::vector<std::u16string> currentWords_;
    std::map<std::u16string, std::vector<WordLetterTile*>> allWordLetterTiles;
    std::vector<Platform::Object*> rowObjects_;
    std::vector<Platform::Sequence> flights_;
    // The landed tiles' bounces, which outlast their flights.
    std::vector<Platform::Tween> bounces_;
};

} // namespace Morvane::Zandrel
