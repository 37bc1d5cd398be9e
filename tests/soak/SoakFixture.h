#pragma once

// A data folder of its own and the robot binary run on it, for the tests that play the real game in a
// separate process: killed, starved of writes, or fed random input.
#include "game/records/JsonHelper.h"
#include "game/records/Player.h"
#include "platform/core/Files.h"
#include "platform/host/Process.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace Morvane::Zandrel::Testing {

namespace fs = std::filesystem;

// What a player may never lose: the completed levels and the coins.
struct Saved {
    std::set<std::string> completed;
    int coins = -1;
    int powerUps = 0; // coins may go only on power-ups
};

class SoakFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("zandrel-soak-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The robot on the test's data folder; `extra` adds options, `env` variables.
    std::unique_ptr<Process> Robot(int seed, int levels, std::vector<std::string> extra = {},
                                   std::map<std::string, std::optional<std::string>> env = {}) {
        std::vector<std::string> args{ZANDREL_AUTOPLAY,     "--data-dir", Data().string(),       "--seed",
                                      std::to_string(seed), "--levels",   std::to_string(levels)};
        args.insert(args.end(), extra.begin(), extra.end());
        env["SDL_AUDIODRIVER"] = "dummy";
        auto robot = std::make_unique<Process>(args, env, folder_);
        EXPECT_TRUE(robot->Started());
        return robot;
    }

    fs::path Data() const { return folder_ / "data"; }

    // Runs the robot to its end; its exit code (none after the time-out), with its output on failure.
    std::optional<int> RunRobot(int seed, int levels, std::vector<std::string> extra = {},
                                std::map<std::string, std::optional<std::string>> env = {},
                                std::chrono::seconds timeout = std::chrono::seconds{150}) {
        auto robot = Robot(seed, levels, std::move(extra), std::move(env));
        const auto code = robot->Wait(timeout);
        lastOutput_ = robot->Stdout() + robot->Stderr().substr(0, 4000);
        return code;
    }

    // Every save file reads with the game's parser, and the player's record is its main file, read as is.
    Saved Check() {
        const fs::path data = Data();
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().extension() != ".dat") continue;
            const auto text = Platform::ReadFile(entry.path());
            EXPECT_TRUE(text.has_value()) << entry.path();
            EXPECT_NO_THROW(JsonHelper::Parse(text.value_or(""))) << entry.path().filename() << ": " << *text;
        }
        Saved saved;
        if (!fs::exists(data / Player::FileName)) return saved;
        const std::string before = Platform::ReadFile(data / Player::FileName).value_or("");
        const auto player = Player::ReadFromMemory(data);
        EXPECT_TRUE(player.has_value());
        EXPECT_EQ(Platform::ReadFile(data / Player::FileName).value_or(""), before)
            << "the backup was needed";
        if (player) {
            saved.coins = player->hardCurrencyBalance;
            saved.powerUps = player->numOfPowerUpsUsed;
        }
        if (const auto progress = Platform::ReadFile(data / "prog_0.dat")) {
            const auto document = JsonHelper::Parse(*progress);
            for (const auto& id : document.value("completedBoards", nlohmann::json::array()))
                saved.completed.insert(id.get<std::string>());
        }
        return saved;
    }

    // Nothing of `before` is missing from `after`.
    static void ExpectKept(const Saved& before, const Saved& after) {
        for (const auto& id : before.completed)
            EXPECT_TRUE(after.completed.contains(id)) << "completed level " << id << " lost";
        if (before.coins >= 0 && after.powerUps == before.powerUps) {
            EXPECT_GE(after.coins, before.coins) << "coins lost";
        }
    }

    fs::path folder_;
    std::string lastOutput_;
};

} // namespace Morvane::Zandrel::Testing
