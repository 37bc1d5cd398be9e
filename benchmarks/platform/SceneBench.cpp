#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>

namespace Morvane::Platform {
namespace {

class Face : public Graphic {
public:
    void Draw(DrawContext& context) const override {
        context.AddQuad(GetObject().Rect(), color);
        context.AddQuad(GetObject().Rect(), {1, 1, 1, 0.3f}); // glare
    }
};

// Drifts and wobbles every frame, like a falling, selected tile.
class Mover : public Component {
public:
    explicit Mover(float phase) : phase_(phase) {}
    void Update() override {
        phase_ += 0.05f;
        GetObject().anchoredPosition.y = std::sin(phase_) * 40;
        GetObject().localRotation = std::cos(phase_) * 3;
    }

private:
    float phase_;
};

// 100 tiles in a 10 x 10 grid, each moving, each with a child face.
std::unique_ptr<Engine> MakeBoard() {
    auto engine = Engine::CreateForTesting();
    Object& board = engine->Canvas().CreateChild("board");
    board.SetSize({1000, 1000});
    for (int i = 0; i < 100; ++i) {
        Object& cell = board.CreateChild("cell");
        cell.anchorMin = cell.anchorMax = {(i % 10 + 0.5f) / 10, (i / 10 + 0.5f) / 10};
        cell.SetSize({90, 90});
        Object& tile = cell.CreateChild("tile");
        tile.Stretch();
        tile.AddComponent<Mover>(static_cast<float>(i));
        tile.CreateChild("face").AddComponent<Face>();
    }
    return engine;
}

void BM_FrameAndDrawList(benchmark::State& state) {
    auto engine = MakeBoard();
    DrawList list;
    for (auto _ : state) {
        engine->Frame(1.f / 60);
        engine->BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BM_FrameAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_FrameOnly(benchmark::State& state) {
    auto engine = MakeBoard();
    for (auto _ : state)
        engine->Frame(1.f / 60);
}
BENCHMARK(BM_FrameOnly)->Unit(benchmark::kMicrosecond);

void BM_DrawListOnly(benchmark::State& state) {
    auto engine = MakeBoard();
    engine->Frame(1.f / 60);
    DrawList list;
    for (auto _ : state) {
        engine->BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BM_DrawListOnly)->Unit(benchmark::kMicrosecond);

// A swipe sample crossing the whole board, as the pointer dispatch sees it.
void BM_SwipeAcrossBoard(benchmark::State& state) {
    auto engine = MakeBoard();
    engine->Frame(1.f / 60);
    bool left = true;
    for (auto _ : state) {
        engine->InjectPointer(1, PointerPhase::Move, left ? glm::vec2{60, 460} : glm::vec2{1020, 1460});
        left = !left;
        engine->Frame(1.f / 60);
    }
}
BENCHMARK(BM_SwipeAcrossBoard)->Unit(benchmark::kMicrosecond);

// The same board drawn as the game draws it: a sliced sprite and a bold letter per tile, rasterised by a
// software renderer (glyphs and sprites are cached after the first frame, as in play).
void BM_TilesWithTextFrameAndDrawList(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        auto engine = Engine::CreateForTesting({540, 960});
        engine->AttachRenderer(renderer);
        Object& board = engine->Canvas().CreateChild("board");
        board.SetSize({1000, 1000});
        for (int i = 0; i < 100; ++i) {
            Object& cell = board.CreateChild("cell");
            cell.anchorMin = cell.anchorMax = {(i % 10 + 0.5f) / 10, (i / 10 + 0.5f) / 10};
            cell.SetSize({90, 90});
            Object& tile = cell.CreateChild("tile");
            tile.Stretch();
            tile.AddComponent<Mover>(static_cast<float>(i));
            auto& image = tile.AddComponent<UIImage>("Sprites/Kit/panel");
            image.type = UIImage::Type::Sliced;
            image.border = glm::vec4(24.f);
            image.spriteBorder = glm::vec4(1.f / 3);
            Object& letter = tile.CreateChild("letter");
            letter.Stretch();
            auto& text = letter.AddComponent<UIText>(std::string(1, static_cast<char>('A' + i % 26)));
            text.bold = true;
            text.fontSize = 60;
            text.alignment = TextAnchor::MiddleCenter;
        }
        DrawList list;
        engine->Frame(1.f / 60);
        engine->Render(false);
        for (auto _ : state) {
            engine->Frame(1.f / 60);
            engine->BuildDrawList(list);
            benchmark::DoNotOptimize(list.vertices.data());
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
}
BENCHMARK(BM_TilesWithTextFrameAndDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Morvane::Platform
