// Loading a language's words: at start-up and after every language change, so it must stay quick and
// small on a phone.
#include "platform/core/Random.h"
#include "puzzle/model/Vocabulary.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <unistd.h>

using namespace Morvane::Zandrel;
using Assets = std::map<std::string, std::string>;

namespace {

// Every word, the last one included, ends in a semicolon. Words are drawn independently, so
// duplicates can occur.
std::string RandomWords(int count, Morvane::Platform::Random& rand) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int length = rand.Range(3, 11);
        for (int k = 0; k < length; ++k)
            text.push_back(static_cast<char>('A' + rand.Range(0, 26)));
        text.push_back(';');
    }
    return text;
}

// 8,000 board words over the four dictionaries and 250,000 bonus words in two parts.
Assets SyntheticAssets() {
    // One seeded generator runs through all six texts, so they differ from each other but are the
    // same on every run.
    Morvane::Platform::Random rand(1);
    Assets assets;
    for (int d = 1; d <= 4; ++d)
        assets[fmt::format("DictionariesBoard/Dictionary_Board_xx_{}_0", d)] = RandomWords(2000, rand);
    assets["DictionariesPot/Dictionary_Pot_xx_0"] = RandomWords(125000, rand);
    assets["DictionariesPot/Dictionary_Pot_xx_1"] = RandomWords(125000, rand);
    return assets;
}

// Keys are folder, slash and file name without extension, the same shape as the synthetic ones,
// because the loader in Load looks texts up by that path.
Assets ShippedAssets(const std::string& language) {
    Assets assets;
    const std::filesystem::path root = std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets";
    for (const char* folder : {"DictionariesBoard", "DictionariesPot"}) {
        // A missing folder is passed over, so the result can be an empty map, which
        // LoadShippedEnglish reports.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            const std::string name = entry.path().stem().string();
            // The underscores on both sides keep a language code from matching inside another part
            // of the name: "_en_" is found in "Board_en_1" but not in "Board_length_1".
            if (name.find("_" + language + "_") == std::string::npos) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            assets[std::string(folder) + "/" + name] = text.str();
        }
    }
    return assets;
}

// The second number in statm is the resident size in pages, hence the multiplication. If the file
// cannot be read, the result is 0.
long ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void Load(benchmark::State& state, const Assets& assets, const std::string& language) {
    // Hands out a copy of the text, so the timed loads include that copying. An unknown path gives
    // nullopt.
    const auto loader = [&](const std::string& path) -> std::optional<std::string> {
        const auto it = assets.find(path);
        if (it == assets.end()) return std::nullopt;
        return it->second;
    };
    // Memory of one vocabulary, measured once before the timed runs.
    const long before = ResidentBytes();
    // Held by pointer so that it can be freed before the timed loop begins.
    auto first = std::make_unique<Vocabulary>();
    first->loadVocabularies(language, loader);
    state.counters["resident_MB"] = static_cast<double>(ResidentBytes() - before) / (1024.0 * 1024.0);
    first.reset();
    // Building and destroying the vocabulary both fall inside the timed iteration.
    for (auto _ : state) {
        Vocabulary v;
        v.loadVocabularies(language, loader);
        benchmark::DoNotOptimize(v);
    }
}

void LoadSynthetic(benchmark::State& state) {
    Load(state, SyntheticAssets(), "xx");
}

void LoadShippedEnglish(benchmark::State& state) {
    const Assets assets = ShippedAssets("en");
    // After this the timed loop in Load runs no iterations.
    if (assets.empty()) state.SkipWithError("no shipped dictionaries");
    Load(state, assets, "en");
}

} // namespace

BENCHMARK(LoadSynthetic)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(LoadShippedEnglish)->Unit(benchmark::kMillisecond)->Iterations(20);
