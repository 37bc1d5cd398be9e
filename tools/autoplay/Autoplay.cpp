// The test robot: runs the real scenes headless on a virtual clock and plays only through pointer and key
// events, as a player would. Not part of the game.
#include "Robot.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/host/StartUp.h"
#include "scenes/StartupScenes.h"
#include "scenes/TimedScene.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <memory>

int main(int argc, char** argv) {
    using namespace Morvane;
    Zandrel::Robot::Options options;
    CLI::App app{"Plays Zandrel headless through pointer and key events."};
    app.add_option("--data-dir", options.dataDir, "Private data folder")->required();
    app.add_option("--config", options.config, "Deployment values as JSON");
    app.add_option("--language", options.language, "Language code of a new player (en, de, ...)");
    app.add_option("--seed", options.seed, "Seed of the random sources");
    app.add_option("--levels", options.levels, "Levels to complete");
    app.add_option("--monkey", options.monkey, "Random taps, swipes and keys before playing on");
    app.add_option("--scene", options.scene, "Start in another scene, as the game's option does")
        ->check(CLI::IsMember({"timed"}));
    app.add_option("--shots", options.shots, "Folder for a screenshot of each screen and popup");
    app.add_flag("--stop-mid-board", options.stopMidBoard,
                 "After the levels, find a word on the next board and close the game there");
    app.add_flag("--board-paths", options.boardPaths,
                 "Print where the first board's words lie, in window pixels, and stop");
    app.add_option("--hint-chance", options.hintChance, "Chance per board of using a power-up")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--bonus-chance", options.bonusChance, "Chance per board of looking for a bonus word")
        ->check(CLI::Range(0.0, 1.0));
    std::string window;
    app.add_option("--window", window, "Headless window size in pixels, WxH (default 540x960)");
    app.add_option("--fail-write", options.failWrite, "The n-th save write after the start fails");
    app.add_option("--full-disk-after", options.fullDiskAfter,
                   "Every save write fails after this many virtual seconds");
    CLI11_PARSE(app, argc, argv);
    if (!window.empty()) {
        int w = 0, h = 0;
        if (std::sscanf(window.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64) {
            fmt::print(stderr, "--window: expected WxH of at least 64x64, got {}\n", window);
            return 2;
        }
        options.window = {w, h};
    }

    // The desktop's language decides a new player's language. The game's codes are the desktop's but for
    // Swedish, whose desktop code is "sv"; a code the game does not have would quietly play English.
    if (!options.language.empty()) {
        if (!Zandrel::Settings::IsSupportedLanguage(options.language)) {
            fmt::print(stderr, "--language: the game has no language {} ({})\n", options.language,
                       Zandrel::Settings::LANGUAGE_LIST);
            return 2;
        }
        const std::string desktop = options.language == "se" ? "sv_SE" : options.language;
        setenv("LANG", (desktop + ".UTF-8").c_str(), 1);
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);

    Platform::HostOptions host;
    host.dataDir = options.dataDir;
    if (!options.config.empty()) host.config = options.config;
    auto startUp = Platform::PrepareStartUp(host, true);
    if (!startUp.Ok()) {
        fmt::print(stderr, "{}\n", startUp.error);
        return 2;
    }
    Platform::Random::SeedGeneral(options.seed);
    // The calendar starts at one fixed instant, so a seed plays the same days, hours and rewards on
    // every run; a restart carries on from the virtual time reached.
    bool launched = false;
    auto start = [&]() -> std::unique_ptr<Platform::HeadlessRunner> {
        Platform::HeadlessSettings settings;
        settings.windowPixels = options.window;
        settings.startUtc = launched ? Platform::Clock::Instance().UtcNow() : Zandrel::Robot::kStartUtc;
        launched = true;
        auto runner = std::make_unique<Platform::HeadlessRunner>(settings);
        if (!runner->Start(
                [&options](Platform::Engine& engine, const Platform::HostOptions&) {
                    std::string first = Zandrel::RegisterStartupScenes(engine);
                    Zandrel::EnterSceneAfterStartUp(engine, options.scene);
                    return first;
                },
                host))
            return nullptr;
        return runner;
    };
    Zandrel::Robot::Player player(options, start);
    return player.Run();
}
