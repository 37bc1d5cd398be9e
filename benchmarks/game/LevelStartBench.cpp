#include "game/GameManager.h"
#include "game/records/Progression.h"
#include "platform/core/Device.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/host/HeadlessRunner.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "scenes/StartupScenes.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

namespace Morvane::Zandrel {
namespace {

// The real game started headless up to its game screen, in a data folder of its own.
class Game {
public:
    Game()
        : folder_(std::filesystem::temp_directory_path() / ("zandrel-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        (void)Platform::DataFolder::Set(folder_);
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        Platform::Prefs::Instance().Load();
        Platform::Device::ResetForTesting();
        Platform::Random::SeedGeneral(5);
        runner_ = std::make_unique<Platform::HeadlessRunner>();
        runner_->Start(
            [](Platform::Engine& e, const Platform::HostOptions&) { return RegisterStartupScenes(e); });
        ready_ = runner_->StepUntil(
            [] {
                return GameManager::Exists() && GameManager::Instance()->Initialized() &&
                       UIScreenController::Exists() && UIScreenController::Instance()->CurrentScreen() &&
                       UIScreenController::Instance()->CurrentScreen()->id == "game";
            },
            60 * 60);
        runner_->RunFor(2.0);
    }
    ~Game() {
        runner_.reset();
        std::filesystem::remove_all(folder_);
    }
    bool Ready() const { return ready_; }
    // Every level of the normal packs, in play order.
    std::vector<int> ShippedLevels() const {
        std::vector<int> ids;
        for (Pack* pack : GameManager::Instance()->ProgressionPacks())
            for (const Level& level : pack->GetLevels())
                ids.push_back(level.LevelID());
        return ids;
    }
    // What a level start costs the frame it happens in, in its three parts (seconds): the board generated
    // (its saved state dropped first), checked and saved; the game screen set up again; one frame laid out.
    std::array<double, 3> Start(int levelID) {
        GameManager& gm = *GameManager::Instance();
        std::array<double, 3> parts{};
        auto lap = [last = std::chrono::steady_clock::now()]() mutable {
            const auto now = std::chrono::steady_clock::now();
            const std::chrono::duration<double> took = now - last;
            last = now;
            return took.count();
        };
        gm.StartLevel(levelID, true, -1);
        parts[0] = lap();
        gm.OnReloadGameScreen();
        parts[1] = lap();
        runner_->GetEngine().Frame(runner_->FrameSeconds());
        parts[2] = lap();
        return parts;
    }
    void Forget(int levelID) {
        GameManager::Instance()->GameProgression().OnBoardStateRemove(Level::IdText(levelID));
    }
    void Settle() {
        for (int i = 0; i < 30; ++i)
            runner_->GetEngine().Frame(runner_->FrameSeconds());
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
    bool ready_ = false;
};

double Percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

// Starting a shipped level, every level in turn; the counters give the spread over all of them in
// milliseconds (the budget is a frame at 60 Hz for the 99th percentile).
void BM_StartShippedLevel(benchmark::State& state) {
    Game game;
    if (!game.Ready()) {
        state.SkipWithError("the game did not reach its game screen");
        return;
    }
    const std::vector<int> levels = game.ShippedLevels();
    if (levels.empty()) {
        state.SkipWithError("no shipped level");
        return;
    }
    std::vector<double> ms, boardMs, screenMs, frameMs;
    std::size_t next = 0;
    for (auto _ : state) {
        const int id = levels[next++ % levels.size()];
        game.Forget(id);
        const auto parts = game.Start(id);
        const double took = parts[0] + parts[1] + parts[2];
        state.SetIterationTime(took);
        ms.push_back(took * 1000.0);
        boardMs.push_back(parts[0] * 1000.0);
        screenMs.push_back(parts[1] * 1000.0);
        frameMs.push_back(parts[2] * 1000.0);
        game.Settle();
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = Percentile(ms, 1.0);
    // Where the 99th percentile goes: board (generate, check, save), screen set-up, first frame.
    state.counters["p99_board_ms"] = Percentile(boardMs, 0.99);
    state.counters["p99_screen_ms"] = Percentile(screenMs, 0.99);
    state.counters["p99_frame_ms"] = Percentile(frameMs, 0.99);
}
BENCHMARK(BM_StartShippedLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace
} // namespace Morvane::Zandrel
