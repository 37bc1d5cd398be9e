#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <functional>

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

// 100 moving tiles in a 10 x 10 grid on the canvas; `dress` gives tile i what it shows.
void AddMovingTiles(Engine& engine, const std::function<void(Object& tile, int i)>& dress) {
    Object& board = engine.Canvas().CreateChild("board");
    board.SetSize({1000, 1000});
    for (int i = 0; i < 100; ++i) {
        Object& cell = board.CreateChild("cell");
        cell.anchorMin = cell.anchorMax = {(i % 10 + 0.5f) / 10, (i / 10 + 0.5f) / 10};
        cell.SetSize({90, 90});
        Object& tile = cell.CreateChild("tile");
        tile.Stretch();
        tile.AddComponent<Mover>(static_cast<float>(i));
        dress(tile, i);
    }
}

// 100 tiles in a 10 x 10 grid, each moving, each with a child face.
std::unique_ptr<Engine> MakeBoard() {
    auto engine = Engine::CreateForTesting();
    AddMovingTiles(*engine, [](Object& tile, int) { tile.CreateChild("face").AddComponent<Face>(); });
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

// A software renderer on an off-screen surface, as the picture tool and a machine without an accelerated
// renderer draw.
class SoftwareScreen {
public:
    explicit SoftwareScreen(glm::ivec2 pixels) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_Init(SDL_INIT_VIDEO);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        engine = Engine::CreateForTesting(pixels);
        engine->AttachRenderer(renderer_);
    }
    ~SoftwareScreen() {
        engine.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        SDL_Quit();
    }
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;
    std::unique_ptr<Engine> engine;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The board as the game draws it: a sliced sprite and a bold letter per tile, each tile drifting and
// tilting every frame (glyphs and sprites are cached after the first frame, as in play).
void AddLetterTiles(Engine& engine) {
    AddMovingTiles(engine, [](Object& tile, int i) {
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
    });
}

void BM_TilesWithTextFrameAndDrawList(benchmark::State& state) {
    SoftwareScreen screen({540, 960});
    AddLetterTiles(*screen.engine);
    DrawList list;
    screen.engine->Frame(1.f / 60);
    screen.engine->Render(false);
    for (auto _ : state) {
        screen.engine->Frame(1.f / 60);
        screen.engine->BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BM_TilesWithTextFrameAndDrawList)->Unit(benchmark::kMicrosecond);

// The same tilting tiles drawn by the software renderer, frame by frame.
void BM_TiltingTilesSoftwareFrame(benchmark::State& state) {
    SoftwareScreen screen({540, 960});
    AddLetterTiles(*screen.engine);
    for (auto _ : state) {
        screen.engine->Frame(1.f / 60);
        screen.engine->Render(false);
    }
}
BENCHMARK(BM_TiltingTilesSoftwareFrame)->Unit(benchmark::kMillisecond);

// Turns a little every frame, like the level-complete screen's rays.
class Spinner : public Component {
public:
    void Update() override { GetObject().localRotation -= 0.07f; }
};

// The level-complete rays (1500 units across a 720-pixel-wide window) turning on the software renderer,
// from the given angle (how much of them lies off screen depends on it).
void BM_SpinningRaysSoftwareFrame(benchmark::State& state) {
    SoftwareScreen screen({720, 1280});
    Object& rays = screen.engine->Canvas().CreateChild("rays");
    rays.SetSize({1500, 1500});
    rays.localRotation = static_cast<float>(state.range(0));
    rays.AddComponent<Spinner>();
    rays.AddComponent<UIImage>("Sprites/Kit/rays").color = {1, 1, 1, 0.3f};
    for (auto _ : state) {
        screen.engine->Frame(1.f / 60);
        screen.engine->Render(false);
    }
}
BENCHMARK(BM_SpinningRaysSoftwareFrame)->Arg(0)->Arg(45)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Morvane::Platform
