// The robot is killed at random moments of play in one data folder: after each kill every save file still
// reads as it is (no backup needed), no completed level and no coin is lost, and the next start plays on.
#include "SoakFixture.h"
#include "platform/core/Random.h"

#include <csignal>
#include <fmt/format.h>
#include <sstream>
#include <thread>

namespace Morvane::Zandrel::Testing {
namespace {

using namespace std::chrono_literals;
using KillTest = SoakFixture;

// The robot's error lines that are faults. A kill after the last word's tiles were saved but before the
// level was recorded leaves a board with every word found: the next start completes that level and
// reports the recovery, which is the game doing its job.
std::vector<std::string> Faults(const std::string& log) {
    std::vector<std::string> faults;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("[error]") && !line.starts_with("[error] Error:Board:FoundAllWords"))
            faults.push_back(line);
    return faults;
}

TEST_F(KillTest, EveryKillLeavesWholeFilesAndLosesNothing) {
    Platform::Random random(static_cast<std::uint64_t>(::getpid()));
    Saved last;
    for (int kill = 1; kill <= 3; ++kill) {
        const int delay = random.Range(2000, 9000);
        SCOPED_TRACE(fmt::format("kill {} after {} ms", kill, delay));
        auto robot = Robot(kill, 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        robot->Signal(SIGKILL);
        robot->Wait(10s);
        const Saved now = Check();
        ExpectKept(last, now);
        last = now;
    }
    auto robot = Robot(99, 1);
    const auto code = robot->Wait(150s);
    ASSERT_TRUE(code.has_value()) << "the start after the kills did not finish a level in time";
    const std::string log = robot->Stderr();
    EXPECT_TRUE(*code == 0 || (*code == 4 && Faults(log).empty())) << robot->Stdout() << log.substr(0, 4000);
    ExpectKept(last, Check());
}

} // namespace
} // namespace Morvane::Zandrel::Testing
