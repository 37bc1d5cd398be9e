#pragma once

#include "platform/host/HeadlessRunner.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace Morvane::Platform {

struct FreshGameSettings {
    HeadlessSettings headless{.startUtc = UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 1 / 5}} +
                                          std::chrono::hours{12}};
    std::uint64_t seed = 1;
    // Assets to read; none: the ones found beside the program.
    std::optional<std::filesystem::path> assets;
};

// A new game for a test or a robot run: its own empty data folder, the clock, random source, device
// state, preferences, deployment values and error count as at a first start, and a headless runner.
// The folder is removed when it ends, so nothing leaks into the next one.
class FreshGame {
public:
    explicit FreshGame(FreshGameSettings settings = {});
    ~FreshGame();
    FreshGame(const FreshGame&) = delete;
    FreshGame& operator=(const FreshGame&) = delete;

    const std::filesystem::path& DataDir() const { return folder_; }
    HeadlessRunner& Runner() { return *runner_; }
    Engine& GetEngine() { return runner_->GetEngine(); }
    // The game stops as a phone leaving it would and a new runner takes the same folder, its clock going on
    // from where the last one stood: a returning player's next start. Start the game on it again.
    void Restart();

private:
    std::filesystem::path folder_;
    HeadlessSettings headless_;
    std::unique_ptr<HeadlessRunner> runner_;
};

} // namespace Morvane::Platform
