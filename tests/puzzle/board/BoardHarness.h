#pragma once

#include "platform/core/Resources.h"
#include "platform/core/Text.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/model/BoardState.h"
#include "scenes/BoardLook.h"
#include "scenes/Kit.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Morvane::Zandrel::Testing {

// A board state from its rows of letters ('.' for an empty cell) and its words, each word given with the
// cells that spell it (the labels the generator would write).
inline BoardState MakeBoard(const std::vector<std::string>& rows, const std::vector<std::string>& words,
                            const std::vector<std::vector<int>>& wordCells, int gravity = 3) {
    BoardState s;
    const int side = static_cast<int>(rows.size());
    s.wordBoardId = "01000";
    s.wordBoardSize = side * side;
    s.gravity = gravity;
    for (const auto& w : words) {
        s.words.push_back(Platform::Text::ToU16(w));
        s.foundWords.push_back(false);
    }
    for (const auto& row : rows)
        for (char c : row) {
            s.tileStates.push_back(c == '.' ? BoardState::TileState::NotUsed
                                            : BoardState::TileState::UsedButNotFound);
            s.tileLetters.push_back(c == '.' ? u'\0' : static_cast<char16_t>(c));
        }
    s.CharPositionInWord.assign(static_cast<std::size_t>(side * side), -1);
    s.WordIndex.assign(static_cast<std::size_t>(side * side), -1);
    for (std::size_t w = 0; w < wordCells.size(); ++w)
        for (std::size_t p = 0; p < wordCells[w].size(); ++p) {
            const auto k = static_cast<std::size_t>(wordCells[w][p]);
            s.CharPositionInWord[k] = static_cast<int>(p) + 1;
            s.WordIndex[k] = static_cast<int>(w);
        }
    return s;
}

// A game-screen-like page on a headless engine with the shipped assets: the answer grid above the letter
// board, built by the game's own look, with the game manager's wiring of found words (fly to the grid, then
// let the tiles fall, or complete the board).
class BoardHarness {
public:
    // On a fresh test engine, or on a given one (a headless runner's, a game fixture's). With `wire` off the
    // game manager does the wiring of found words.
    explicit BoardHarness(Platform::Engine* external = nullptr, bool wire = true) {
        previousRoot_ = Platform::Resources::Root();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        if (external)
            engine = external;
        else {
            own_ = Platform::Engine::CreateForTesting();
            engine = own_.get();
        }
        Platform::Object& page = engine->Canvas().CreateChild("Page");
        Kit::Fill(page);
        Kit::Fill(page.CreateChild("Ground")).AddComponent<Platform::UIImage>().color = Kit::Palette::Teal;
        Platform::Object& gridArea =
            Kit::Node(page, "GridArea", Kit::Anchor::Top, {0.f, -260.f}, {960.f, 340.f});
        Platform::Object& boardArea =
            Kit::Node(page, "BoardArea", Kit::Anchor::Center, {0.f, -160.f}, {960.f, 960.f});
        grid = &BuildWordGrid(gridArea);
        board = &BuildLetterBoard(boardArea);
        engine->Frame(0.f);
        grid->Initialize();
        board->Initialize();
        if (wire)
            found_ = LetterBoard::OnWordFound.Connect(
                [this](const std::u16string& word, const std::vector<LetterTile*>& tiles, bool all) {
                    ++wordsFound;
                    grid->FoundWord(word, tiles, all, [this, all] {
                        if (all)
                            ++completions;
                        else {
                            ++relocations;
                            board->Relocate();
                        }
                    });
                });
        noSolution_ = LetterBoard::OnNoSolution.Connect([this] { ++noSolutions; });
    }
    ~BoardHarness() {
        own_.reset();
        Platform::Resources::SetRoot(previousRoot_);
    }

    void Show(const BoardState& state) {
        grid->Setup(state);
        board->Setup(state);
        grid->StartAnimation();
        board->StartAnimation();
        Run(1.5f);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f)
            engine->Frame(1.f / 60.f);
    }
    glm::vec2 CellCentre(int k) const {
        return board->GridCells()[static_cast<std::size_t>(k)]->WorldPosition();
    }
    float Cell() const { return board->CurrentTileSize() + board->tileSpacing; }

    void Pointer(Platform::PointerPhase phase, glm::vec2 canvas) {
        engine->InjectPointer(0, phase, engine->CanvasToPixel(canvas));
        engine->Frame(1.f / 60.f);
    }
    // Down on the first point, one move per later point (one frame each), up on the last.
    void Swipe(const std::vector<glm::vec2>& points, bool lift = true) {
        Pointer(Platform::PointerPhase::Down, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            Pointer(Platform::PointerPhase::Move, points[i]);
        if (lift) Pointer(Platform::PointerPhase::Up, points.back());
    }
    // Through the centres of the cells.
    void Trace(const std::vector<int>& cells) {
        std::vector<glm::vec2> points;
        for (int k : cells)
            points.push_back(CellCentre(k));
        Swipe(points);
    }
    std::vector<int> SelectedCells() const {
        std::vector<int> cells;
        for (const LetterTile* t : board->SelectedLetterTiles())
            cells.push_back(t->TileIndex());
        return cells;
    }

    Platform::Engine* engine = nullptr;
    WordGrid* grid = nullptr;
    LetterBoard* board = nullptr;
    int wordsFound = 0, relocations = 0, completions = 0, noSolutions = 0;

private:
    std::unique_ptr<Platform::Engine> own_;
    std::filesystem::path previousRoot_;
    Platform::ScopedConnection found_, noSolution_;
};

} // namespace Morvane::Zandrel::Testing
