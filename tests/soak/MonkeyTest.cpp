// A short burst of random taps, swipes, back keys and pauses: the game neither crashes, reports an error
// nor ends in a dead end, since the robot finishes a level right after it.
#include "SoakFixture.h"

namespace Morvane::Zandrel::Testing {
namespace {

using MonkeyTest = SoakFixture;

TEST_F(MonkeyTest, AfterRandomInputALevelCanStillBeFinished) {
    for (int seed : {11, 12}) {
        SCOPED_TRACE(seed);
        fs::remove_all(Data());
        const auto code = RunRobot(seed, 1, {"--monkey", "400"});
        ASSERT_TRUE(code.has_value()) << "no level within the time";
        EXPECT_EQ(*code, 0) << lastOutput_;
        for (const char* part : {"\"levels\": 1,", "\"deadEnds\": 0,", "\"monkey\": 400"})
            EXPECT_NE(lastOutput_.find(part), std::string::npos) << part << " in " << lastOutput_;
    }
}

} // namespace
} // namespace Morvane::Zandrel::Testing
