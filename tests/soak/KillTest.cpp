// The robot is killed at random moments of play in one data folder: after each kill every save file still
// reads as it is (no backup needed), no completed level and no coin is lost, and the next start plays on.
#include "SoakFixture.h"
#include "platform/core/Random.h"

#include <csignal>
#include <fmt/format.h>
#include <thread>

namespace Morvane::Zandrel::Testing {
namespace {

using namespace std::chrono_literals;
using KillTest = SoakFixture;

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
    const auto code = RunRobot(99, 1);
    ASSERT_TRUE(code.has_value()) << "the start after the kills did not finish a level in time";
    EXPECT_EQ(*code, 0) << lastOutput_;
    ExpectKept(last, Check());
}

} // namespace
} // namespace Morvane::Zandrel::Testing
