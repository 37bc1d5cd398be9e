// Start-up cost of the game window against a bare SDL window, and the memory a headless game takes.
#include "platform/host/FreshGame.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

using namespace Morvane::Platform;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The title splash as the game shows it: teal ground, the name in bold.
std::string StartSplash(Engine& engine, const HostOptions&) {
    engine.Scenes().Register("Splash", [](Scene& scene) {
        Object& root = scene.CreateRoot("Splash");
        root.AddComponent<UIImage>().color = {0x12 / 255.f, 0xa5 / 255.f, 0xb0 / 255.f, 1.f};
        Object& title = root.CreateChild("Title");
        title.sizeDelta = {1000.f, 300.f};
        auto& text = title.AddComponent<UIText>("Zandrel");
        text.font = Font::Bold();
        text.fontSize = 200;
        text.alignment = TextAnchor::MiddleCenter;
        text.color = {0.f, 0x2a / 255.f, 0x37 / 255.f, 1.f};
    });
    return "Splash";
}

// Window figures mean something only on a real display (an X server, Xvfb or Wayland).
bool VideoReady(benchmark::State& state) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        state.SkipWithError("no display: window start-up is measured on a real display");
        return false;
    }
    return true;
}

struct Opened {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool Ok() const { return window != nullptr && renderer != nullptr; }
    ~Opened() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
    }
};

void Open(Opened& opened) {
    opened.window = SDL_CreateWindow("Zandrel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                     kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened.window != nullptr)
        opened.renderer = SDL_CreateRenderer(opened.window, -1, SDL_RENDERER_ACCELERATED);
}

// A window, a renderer, one cleared frame presented.
void BM_FirstFrameBareWindow(benchmark::State& state) {
    if (!VideoReady(state)) return;
    for (auto _ : state) {
        Opened opened;
        Open(opened);
        if (!opened.Ok()) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        SDL_SetRenderDrawColor(opened.renderer, 0x12, 0xa5, 0xb0, 0xff);
        SDL_RenderClear(opened.renderer);
        SDL_RenderPresent(opened.renderer);
    }
}
BENCHMARK(BM_FirstFrameBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The same, with the engine built, the splash scene loaded, its text rasterised and its frame presented.
void BM_FirstFrameGameWindow(benchmark::State& state) {
    if (!VideoReady(state)) return;
    for (auto _ : state) {
        Opened opened;
        Open(opened);
        if (!opened.Ok()) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(opened.renderer, &w, &h);
        Engine engine({w, h});
        engine.AttachRenderer(opened.renderer);
        engine.Scenes().LoadScene(StartSplash(engine, {}));
        engine.Frame(0);
        engine.Render(true);
    }
}
BENCHMARK(BM_FirstFrameGameWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Resident memory of the process with a headless game running its splash; one second of frames per round.
void BM_HeadlessResidentMemory(benchmark::State& state) {
    const double before = ResidentMegabytes();
    FreshGameSettings settings;
    settings.headless.windowPixels = {kWidth, kHeight};
    FreshGame game(settings);
    game.Runner().Start(StartSplash);
    for (auto _ : state)
        game.Runner().RunFor(1.0);
    state.counters["rss_MB"] = ResidentMegabytes();
    state.counters["game_MB"] = ResidentMegabytes() - before;
}
BENCHMARK(BM_HeadlessResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

// The platform benchmarks share one binary; this main serves unless another file defines its own.
__attribute__((weak)) int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
