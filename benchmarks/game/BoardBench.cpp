#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/board/WordGrid.h"
#include "puzzle/model/BoardState.h"
#include "scenes/BoardLook.h"
#include "scenes/Kit.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

namespace Morvane::Zandrel {
namespace {

constexpr int kSide = 10;
constexpr float kFrame = 1.f / 60.f;

// A 10 x 10 board whose rows are its ten words.
BoardState TenByTen() {
    BoardState s;
    s.wordBoardId = "01000";
    s.wordBoardSize = kSide * kSide;
    s.gravity = 3;
    Platform::Random random(11);
    for (int r = 0; r < kSide; ++r) {
        std::u16string word;
        for (int c = 0; c < kSide; ++c) {
            const auto letter = static_cast<char16_t>(u'A' + random.Range(0, 26));
            word.push_back(letter);
            s.tileStates.push_back(BoardState::TileState::UsedButNotFound);
            s.tileLetters.push_back(letter);
            s.CharPositionInWord.push_back(c + 1);
            s.WordIndex.push_back(r);
        }
        s.words.push_back(word);
        s.foundWords.push_back(false);
    }
    return s;
}

// The answer grid over the letter board on a headless engine, with the game's wiring of a found word:
// fly to the grid, then let the tiles fall.
class Page {
public:
    Page() {
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        engine_ = Platform::Engine::CreateForTesting();
        Platform::Object& page = Kit::Fill(engine_->Canvas().CreateChild("Page"));
        grid_ = &BuildWordGrid(Kit::Node(page, "GridArea", Kit::Anchor::Top, {0.f, -260.f}, {960.f, 340.f}));
        board_ = &BuildLetterBoard(
            Kit::Node(page, "BoardArea", Kit::Anchor::Center, {0.f, -160.f}, {960.f, 960.f}));
        engine_->Frame(0.f);
        grid_->Initialize();
        board_->Initialize();
        found_ = LetterBoard::OnWordFound.Connect(
            [this](const std::u16string& word, const std::vector<LetterTile*>& tiles, bool all) {
                grid_->FoundWord(word, tiles, all, [this] { board_->Relocate(); });
            });
    }

    // A fresh board with its bottom row's word just traced, so its ten letters are in flight.
    void StartFlight() {
        const BoardState state = TenByTen();
        grid_->Setup(state);
        board_->Setup(state);
        grid_->StartAnimation();
        board_->StartAnimation();
        for (float t = 0; t < 1.3f; t += kFrame)
            engine_->Frame(kFrame);
        const auto& tiles = board_->LetterTiles();
        board_->onBeginDrag(tiles[90]);
        for (std::size_t k = 91; k < 100; ++k)
            board_->onDrag(tiles[k]);
        board_->onEndDrag();
    }
    bool Flying() const { return grid_->FlightsInProgress() > 0; }
    // The word has landed and the ninety tiles above it fall a row.
    void StartFall() {
        StartFlight();
        while (Flying())
            engine_->Frame(kFrame);
    }
    bool Falling() const {
        const auto& tiles = board_->LetterTiles();
        return std::any_of(tiles.begin(), tiles.end(),
                           [](const LetterTile* t) { return t && t->Relocating(); });
    }
    Platform::Engine& Engine() { return *engine_; }

private:
    std::unique_ptr<Platform::Engine> engine_;
    WordGrid* grid_ = nullptr;
    LetterBoard* board_ = nullptr;
    Platform::ScopedConnection found_;
};

// One frame (input, updates, tweens, layout) of a 10 x 10 board while a word's letters fly to the grid.
void BM_BoardFrameWordInFlight(benchmark::State& state) {
    Page page;
    page.StartFlight();
    for (auto _ : state) {
        if (!page.Flying()) {
            state.PauseTiming();
            page.StartFlight();
            state.ResumeTiming();
        }
        page.Engine().Frame(kFrame);
    }
}
BENCHMARK(BM_BoardFrameWordInFlight)->Unit(benchmark::kMicrosecond);

// The same frame followed by building its geometry, for comparison (the drawing itself is left out).
void BM_BoardFrameWordInFlightWithDrawList(benchmark::State& state) {
    Page page;
    page.StartFlight();
    Platform::DrawList list;
    for (auto _ : state) {
        if (!page.Flying()) {
            state.PauseTiming();
            page.StartFlight();
            state.ResumeTiming();
        }
        page.Engine().Frame(kFrame);
        page.Engine().BuildDrawList(list);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_BoardFrameWordInFlightWithDrawList)->Unit(benchmark::kMicrosecond);

// One frame while the tiles above a found bottom row fall into place.
void BM_BoardFrameTilesFalling(benchmark::State& state) {
    Page page;
    page.StartFall();
    for (auto _ : state) {
        if (!page.Falling()) {
            state.PauseTiming();
            page.StartFall();
            state.ResumeTiming();
        }
        page.Engine().Frame(kFrame);
    }
}
BENCHMARK(BM_BoardFrameTilesFalling)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Morvane::Zandrel
