// Pictures of every screen and popup: opens each through the screen controller of a fresh headless game
// and writes the frame as PNG, per language, aspect and with or without the ads banner. Not part of the game.
#include "Catalog.h"
#include "platform/core/Device.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace Morvane::Zandrel::Shots {
namespace {

struct Aspect {
    std::string name; // folder name
    glm::ivec2 pixels;
};

// Phones tall and taller, and a tablet; the short side is kept so texts compare at one size.
const std::vector<Aspect>& Aspects() {
    static const std::vector<Aspect> all = {
        {"9x16", {720, 1280}}, {"9x20", {720, 1600}}, {"3x4", {960, 1280}}};
    return all;
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> out;
    std::string item;
    for (char c : list + ",") {
        if (c == ',' || c == ' ') {
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return out;
}

struct Options {
    std::filesystem::path out = "build/screenshots";
    std::string languages = "en,de,pl";
    std::string aspects = "9x16,9x20,3x4";
    std::string only;
    std::string banner = "both";
    std::filesystem::path assets;
    bool list = false;
};

// A word that is a whole id takes that picture alone; any other word takes every id that contains it.
bool Wanted(const std::vector<std::string>& only, const std::string& id) {
    if (only.empty()) return true;
    const auto isId = [](const std::string& word) {
        return std::ranges::any_of(Catalog(), [&](const Shot& shot) { return shot.id == word; });
    };
    return std::ranges::any_of(only, [&](const std::string& word) {
        return isId(word) ? id == word : id.find(word) != std::string::npos;
    });
}

// One language, aspect and banner set; the count of shots that this game lacks or that failed to open.
// Each picture is taken in a fresh game of its own, so it shows the same whether taken alone or with
// the others: no picture carries coins, carats or levels an earlier one left.
int Take(const Options& options, const std::string& language, const Aspect& aspect, bool banner) {
    StageSettings settings;
    settings.language = language;
    settings.pixels = aspect.pixels;
    settings.banner = banner;
    if (!options.assets.empty()) settings.assets = options.assets;
    const char* set = banner ? "banner" : "plain";
    const auto folder = options.out / language / aspect.name / set;
    std::filesystem::create_directories(folder);
    const auto only = Split(options.only);
    int missing = 0;
    for (const Shot& shot : Catalog()) {
        if (Morvane::Platform::Device::QuitRequested()) return missing + 1;
        if (!Wanted(only, shot.id)) continue;
        Stage stage(settings);
        if (!stage.Ready()) {
            fmt::print(stderr, "{} {}: {}: the game did not reach its main scene\n", language, aspect.name,
                       shot.id);
            ++missing;
            continue;
        }
        const Stage::Opened opened = stage.Take(shot);
        if (opened != Stage::Opened::Shown) {
            fmt::print("{}/{}/{}: {} {}\n", language, aspect.name, set, shot.id,
                       opened == Stage::Opened::Lacking ? "is not in this game yet" : "did not show");
            if (opened == Stage::Opened::Lacking) continue;
            ++missing;
        }
        // Where the game shows no banner, the banner set has no picture: the plain one is the same state.
        if (banner && opened == Stage::Opened::Shown && !Stage::BannerUp()) {
            fmt::print("{}/{}/{}: {} shows no banner in this state\n", language, aspect.name, set, shot.id);
            std::fflush(stdout);
            continue;
        }
        for (const std::string& problem : TextProblems(stage.GetEngine()))
            fmt::print("{}/{}/{}: {}: {}\n", language, aspect.name, set, shot.id, problem);
        std::fflush(stdout);
        const auto file = folder / (shot.id + ".png");
        if (const auto written = stage.Runner().Screenshot(file); !written) {
            fmt::print(stderr, "{}\n", written.error);
            ++missing;
        }
    }
    return missing;
}

} // namespace
} // namespace Morvane::Zandrel::Shots

int main(int argc, char** argv) {
    using namespace Morvane::Zandrel::Shots;
    Options options;
    CLI::App app{"Writes a picture of every screen and popup of Zandrel."};
    app.add_option("--out", options.out, "Folder for <language>/<aspect>/<plain|banner>/<id>.png");
    app.add_option("--languages", options.languages, "Language codes, comma separated");
    app.add_option("--aspects", options.aspects, "Aspects among 9x16, 9x20, 3x4");
    app.add_option("--only", options.only, "Only these ids, and ids that contain one of these words");
    app.add_option("--banner", options.banner, "plain, banner or both");
    app.add_option("--assets", options.assets, "Assets folder (default: the one beside the program)");
    app.add_flag("--list", options.list, "Print the ids and stop");
    CLI11_PARSE(app, argc, argv);
    if (options.list) {
        for (const Shot& shot : Catalog())
            fmt::print("{}\n", shot.id);
        return 0;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto wantedAspects = Split(options.aspects);
    std::vector<bool> banners;
    if (options.banner != "banner") banners.push_back(false);
    if (options.banner != "plain") banners.push_back(true);
    int missing = 0;
    for (const std::string& language : Split(options.languages)) {
        // The desktop's language decides a new player's language.
        const std::string locale = (language == "se" ? "sv" : language) + ".UTF-8";
        setenv("LANG", locale.c_str(), 1);
        setenv("LC_ALL", locale.c_str(), 1);
        for (const Aspect& aspect : Aspects()) {
            if (std::ranges::find(wantedAspects, aspect.name) == wantedAspects.end()) continue;
            for (bool banner : banners)
                if (!Morvane::Platform::Device::QuitRequested())
                    missing += Take(options, language, aspect, banner);
        }
    }
    return missing == 0 ? 0 : 1;
}
