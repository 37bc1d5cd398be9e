// Board generation at play time: one call per level start, so its tail latency is what a player feels.
#include "platform/core/Random.h"
#include "puzzle/model/WordBoardCreator.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using namespace Morvane::Zandrel;
using Morvane::Platform::Random;

namespace {

// Draws random words whose lengths add up to exactly the given number of cells. Eight or fewer
// cells left over become the last word.
std::vector<std::u16string> Words(int cells, Random& rand) {
    std::vector<std::u16string> words;
    int left = cells;
    while (left > 0) {
        int length = left <= 8 ? left : rand.Range(3, 9);
        // A rest of one or two cells would make too short a word, so the drawn word gives up three
        // letters. With 9 cells left and a draw of 8, the word becomes 5 long and the next one
        // takes the last 4.
        if (left - length == 1 || left - length == 2) length = left - 3 >= 3 ? length - 3 : left;
        std::u16string w;
        for (int i = 0; i < length; ++i)
            w.push_back(static_cast<char16_t>(u'A' + rand.Range(0, 26)));
        words.push_back(w);
        left -= length;
    }
    return words;
}

Level MakeLevel(int side, Gravity gravity) {
    Level level;
    level.SetLevelID(1005);
    level.SetWidth(side);
    level.SetHeight(side);
    level.SetGravity(static_cast<int>(gravity));
    level.SetRevealedLetters(3);
    return level;
}

// Times every generation separately and reports the 50th, 99th and largest of them in microseconds.
void Generate(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const auto gravity = static_cast<Gravity>(state.range(1));
    const Level level = MakeLevel(side, gravity);
    // Fixed seeds here and for each generation make every call of this function time the same
    // words and boards.
    Random fixture(7);
    std::vector<double> micros;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto words = Words(side * side, fixture);
        Random rand(seed++);
        state.ResumeTiming();
        // The library reports a mean, so each generation is also clocked by hand to get at the
        // slow ones.
        const auto start = std::chrono::steady_clock::now();
        auto board = WordBoardCreator::Generate(level, words, 0, 999, rand, DifficultyBalance{});
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board);
        if (!board) state.SkipWithError("no board");
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    // Needs sorted, non-empty samples and rounds the index down: with 2000 samples, 0.99 * 1999
    // gives index 1979, leaving the 20 slowest above it.
    const auto at = [&](double q) {
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

} // namespace

BENCHMARK(Generate)
    ->ArgsProduct({{10}, {1, 2, 3, 4}})
    ->Args({6, 0})
    ->Args({3, 3})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
