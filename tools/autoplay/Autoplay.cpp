// The test robot: runs the real scenes headless on a virtual clock and plays only through pointer and key
// events, as a player would. Not part of the game.
#include "game/GameManager.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/host/StartUp.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIText.h"
#include "popups/Popup.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "scenes/StartupScenes.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <set>
#include <string>
#include <vector>

namespace Morvane::Zandrel::Robot {
namespace {

using Platform::Object;

struct Options {
    std::string dataDir;
    std::string config;
    std::string language;
    std::uint64_t seed = 1;
    int levels = 10;
    int monkey = 0;
    std::string shots;
};

// Virtual seconds without a completed level before the run counts as stalled.
constexpr double kStallSeconds = 240;
constexpr int kFramesPerAction = 6;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

void Collect(const Object& object, std::vector<const Object*>& out) {
    if (!object.ActiveSelf()) return;
    out.push_back(&object);
    for (const auto& child : object.Children())
        Collect(*child, out);
}

std::vector<const Object*> ActiveObjects(const Object& root) {
    std::vector<const Object*> all;
    Collect(root, all);
    return all;
}

glm::vec2 Centre(const Object& object) {
    return object.LocalToWorld(object.Rect().Center());
}

class Player {
public:
    Player(Platform::HeadlessRunner& runner, const Options& options)
        : runner_(runner), options_(options), random_(options.seed) {}

    int Run() {
        ConnectCounters();
        double lastProgress = Clock();
        while (levels_ < options_.levels) {
            if (Platform::Device::QuitRequested()) return Finish("stopped");
            if (options_.monkey > 0 && monkeyDone_ < options_.monkey) {
                MonkeyStep();
                lastProgress = Clock();
            } else {
                Act();
            }
            ScanTexts();
            TakeShots();
            if (levels_ != lastLevels_) {
                lastLevels_ = levels_;
                lastProgress = Clock();
            }
            if (Clock() - lastProgress > kStallSeconds) return Finish("stall");
        }
        return Finish("");
    }

private:
    double Clock() const { return runner_.GetEngine().FrameIndex() * runner_.FrameSeconds(); }

    void ConnectCounters() {
        wordFound_ = LetterBoard::OnWordFound.Connect(
            [this](const std::u16string&, const LetterBoard::Tiles&, bool allFound) {
                ++words_;
                if (allFound) ++levels_;
            });
    }

    void Act() {
        if (!UIScreenController::Exists()) {
            runner_.Step(kFramesPerAction);
            return;
        }
        UIScreenController* ui = UIScreenController::Instance();
        if (Popup* popup = ui->CurrentPopUp()) {
            if (!TapButtonIn(popup->GetObject(), {"close", "continue", "collect", "ok", "play", "claim"}))
                runner_.PressKey(Platform::Key::Back);
            runner_.Step(kFramesPerAction);
            return;
        }
        UIScreen* screen = ui->CurrentScreen();
        const std::string id = screen ? screen->id : "";
        if (std::getenv("ZANDREL_ROBOT_TRACE") && runner_.GetEngine().FrameIndex() % 120 < kFramesPerAction) {
            fmt::print(stderr, "frame {} screen {} levels {}\n", runner_.GetEngine().FrameIndex(), id,
                       levels_);
            (void)runner_.Screenshot(
                fmt::format("/tmp/trace_{}.png", runner_.GetEngine().FrameIndex() / 120));
        }
        if (id == "game" && PlayWord()) return;
        if (id == "main") TapButtonIn(screen->GetObject(), {"levelbutton", "play"});
        if (id == "complete" || id == "hourly")
            TapButtonIn(screen->GetObject(), {"collect", "next", "continue"});
        if (id == "categories" || id == "category_levels") runner_.PressKey(Platform::Key::Back);
        runner_.Step(kFramesPerAction);
    }

    // Traces the next unfound word through its labelled tiles. False when the board has none to trace.
    bool PlayWord() {
        if (!LetterBoard::Exists()) return false;
        LetterBoard* board = LetterBoard::Instance();
        const auto& words = board->CurrentWords();
        // A word the board refused (a tutorial may ask for another first) is tried again after the rest.
        const int count = static_cast<int>(words.size());
        ++attempts_;
        for (int k = 0; k < count; ++k) {
            const int index = (k + attempts_) % count;
            std::vector<LetterTile*> path;
            for (LetterTile* tile : board->LetterTiles())
                if (tile && tile->WordIndex() == index && tile->GetObject().ActiveInHierarchy())
                    path.push_back(tile);
            if (std::getenv("ZANDREL_ROBOT_TRACE"))
                fmt::print(stderr, "word {} tiles {} of {}\n", index, path.size(),
                           words[static_cast<std::size_t>(index)].size());
            if (path.size() != words[static_cast<std::size_t>(index)].size()) continue;
            std::sort(path.begin(), path.end(), [](LetterTile* a, LetterTile* b) {
                return a->CharPositionInWord() < b->CharPositionInWord();
            });
            std::vector<glm::vec2> points;
            for (LetterTile* tile : path)
                points.push_back(Centre(tile->GetObject()));
            runner_.Swipe(points);
            runner_.Step(kFramesPerAction);
            return true;
        }
        return false;
    }

    bool TapButtonIn(const Object& root, std::initializer_list<std::string_view> names) {
        const auto objects = ActiveObjects(root);
        for (std::string_view wanted : names) {
            for (const Object* object : objects) {
                auto* button = object->GetComponent<Platform::Button>();
                if (!button || !button->IsInteractable()) continue;
                const std::string parent = object->Parent() ? Lower(object->Parent()->Name()) : "";
                if (Lower(object->Name()).find(wanted) == std::string::npos &&
                    parent.find(wanted) == std::string::npos)
                    continue;
                runner_.Tap(Centre(*object));
                return true;
            }
        }
        return false;
    }

    void MonkeyStep() {
        ++monkeyDone_;
        const glm::vec2 size = runner_.GetEngine().CanvasSize();
        auto point = [&] {
            return glm::vec2{random_.Range(-size.x / 2, size.x / 2), random_.Range(-size.y / 2, size.y / 2)};
        };
        switch (random_.Range(0, 10)) {
        case 0:
            runner_.PressKey(Platform::Key::Back);
            break;
        case 1:
            runner_.GetEngine().Pause(true);
            runner_.GetEngine().Pause(false);
            break;
        case 2:
        case 3: {
            const std::vector<glm::vec2> points{point(), point(), point()};
            runner_.Swipe(points);
            break;
        }
        default:
            runner_.Tap(point());
            break;
        }
        runner_.Step(1);
    }

    void ScanTexts() {
        if (runner_.GetEngine().FrameIndex() % 30 != 0) return;
        for (const Object* object : ActiveObjects(runner_.GetEngine().Canvas()))
            if (auto* text = object->GetComponent<Platform::UIText>())
                if (text->Text().find("MISSING TEXT") != std::string::npos &&
                    missing_.insert(text->Text()).second)
                    Platform::Log::Error("a text is missing on {}: {}", object->Path(), text->Text());
    }

    void TakeShots() {
        if (options_.shots.empty() || !UIScreenController::Exists()) return;
        UIScreenController* ui = UIScreenController::Instance();
        std::string name;
        if (Popup* popup = ui->CurrentPopUp())
            name = "popup_" + popup->id;
        else if (UIScreen* screen = ui->CurrentScreen())
            name = "screen_" + screen->id;
        if (name.empty() || !shot_.insert(name).second) return;
        runner_.RunFor(1.5); // let the show animation settle
        const auto file = std::filesystem::path(options_.shots) / (name + ".png");
        if (const auto result = runner_.Screenshot(file); !result) Platform::Log::Error("{}", result.error);
    }

    int Finish(std::string_view failure) {
        const int errors = Platform::Log::ErrorCount();
        fmt::print(
            "{{\"levels\": {}, \"words\": {}, \"errors\": {}, \"seconds\": {:.0f}, \"monkey\": {}{}}}\n",
            levels_, words_, errors, Clock(), monkeyDone_,
            failure.empty() ? "" : fmt::format(", \"failure\": \"{}\"", failure));
        if (!failure.empty()) return 3;
        return errors == 0 ? 0 : 4;
    }

    Platform::HeadlessRunner& runner_;
    const Options& options_;
    Platform::Random random_;
    Platform::ScopedConnection wordFound_;
    int levels_ = 0;
    int lastLevels_ = 0;
    int words_ = 0;
    int monkeyDone_ = 0;
    int attempts_ = 0;
    std::set<std::string> missing_;
    std::set<std::string> shot_;
};

} // namespace
} // namespace Morvane::Zandrel::Robot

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
    app.add_option("--shots", options.shots, "Folder for a screenshot of each screen and popup");
    CLI11_PARSE(app, argc, argv);

    // The desktop's language decides a new player's language.
    if (!options.language.empty()) setenv("LANG", (options.language + ".UTF-8").c_str(), 1);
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
    Platform::HeadlessRunner runner;
    if (!runner.Start([](Platform::Engine& engine,
                         const Platform::HostOptions&) { return Zandrel::RegisterStartupScenes(engine); },
                      host))
        return 2;
    Zandrel::Robot::Player player(runner, options);
    return player.Run();
}
