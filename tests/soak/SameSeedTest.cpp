// One seed plays one game: two runs on new data folders print the same line, memory figures aside. The
// levels run past the first full-screen ads, whose answers come from another thread.
#include "SoakFixture.h"

namespace Morvane::Zandrel::Testing {
namespace {

using SameSeedTest = SoakFixture;

TEST_F(SameSeedTest, TwoRunsOfOneSeedPlayTheSameGame) {
    std::vector<nlohmann::json> lines;
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(Data());
        // Twelve levels reach the pots and the hidden coins; a longer run shows nothing more about replay
        // and only makes a busy machine miss the wait.
        auto robot = Robot(1, 12);
        const auto code = robot->Wait(std::chrono::seconds{150});
        ASSERT_EQ(code, std::optional<int>(0)) << robot->Stderr().substr(0, 4000);
        std::string out = robot->Stdout();
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        auto line = nlohmann::json::parse(out.substr(out.find_last_of('\n') + 1), nullptr, false);
        ASSERT_TRUE(line.is_object()) << out;
        for (const char* memory : {"rssAfterFirstLevelKb", "rssEndKb", "rssPeakKb"})
            line.erase(memory);
        lines.push_back(std::move(line));
    }
    EXPECT_EQ(lines[0].dump(), lines[1].dump());
}

} // namespace
} // namespace Morvane::Zandrel::Testing
